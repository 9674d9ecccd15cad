#pragma once
// Changes to watched folders, whichever process makes them (inotify): entries created, removed
// and renamed, folders gone, and the queue overflowing.

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::platform::host {

struct FolderEvent {
  int watch = -1;  // -1 with IN_Q_OVERFLOW: events were lost
  std::uint32_t mask = 0;
  std::string name;  // the entry, for events about an entry of the folder
};

class FolderWatch {
 public:
  FolderWatch();
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Starts watching the folder open as `descriptor`; -1 when it cannot be watched.
  int Watch(int descriptor);
  void Unwatch(int watch);
  // The events queued since the last call, in the order they happened.
  std::vector<FolderEvent> TakeEvents();

 private:
  int queue_;
};

}  // namespace corvane::platform::host
