#pragma once
// Changes to watched folders, whichever process makes them (inotify): entries created, removed
// and renamed, folders moved or gone; and changes of the mount table, which move what paths name.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corvane::platform::host {

struct FolderEvent {
  int watch = kLostTrack;  // kLostTrack: events were lost or the mount table changed
  std::uint32_t mask = 0;
  std::string name;  // the entry, for events about an entry of the folder

  static constexpr int kLostTrack = -1;
};

class FolderWatch {
 public:
  // What a watch reports, besides the folder going: its entries and its own attributes, or its
  // own moves.
  enum class Interest { Entries, Moves };

  FolderWatch();
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Mount changes are seen, so that paths may be trusted.
  bool SeesMounts() const { return ready_ >= 0; }
  // Starts watching the folder open as `descriptor`; -1 when it cannot be watched. Watching a
  // folder again adds the interest and returns the same watch, which then needs as many Unwatch.
  int Watch(int descriptor, Interest interest);
  void Unwatch(int watch);
  // The events queued since the last call, in the order they happened.
  std::vector<FolderEvent> TakeEvents();

 private:
  void Read(std::vector<FolderEvent>& events);

  int queue_;
  int mounts_;
  int ready_;  // which of the two has news: asking costs no look at either
  std::map<int, int> users_;  // per watch
};

}  // namespace corvane::platform::host
