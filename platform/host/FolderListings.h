#pragma once
// Names match without regard to case, so a name not spelled as stored means reading its folder.
// The last folders read stay in memory, kept current by the events of every change made to them,
// by this process or any other; a folder that cannot be watched is read at each lookup. A folder
// path looked up again is trusted to name the same folder until a folder on it moves.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/host/FolderNames.h"
#include "platform/host/FolderWatch.h"
#include "platform/host/OpenFiles.h"
#include "platform/host/TrustedFolders.h"

namespace corvane::platform::host {

class FolderListings {
 public:
  static FolderListings& Instance();

  // Takes in the changes made since the last call; the answers below hold from then on.
  void Refresh();
  // The folder that `path` names, when that is known without looking.
  std::optional<FileIdentity> KnownFolder(const std::string& path) const { return trusted_.Find(path); }
  // The stored name of the entry of `folder` (found at `path`) that matches `name`: the name
  // itself, else the smallest that differs from it only in case.
  std::optional<std::string> Find(const std::string& path, FileIdentity folder, const std::string& name);
  // Whether the folder last found at `path` held `name` spelled so when it was last looked at
  // (true for a folder not kept): a guess, to try the likelier lookup first.
  bool MayHold(const std::string& path, const std::string& name) const;
  // The file this process has just created, as a file is often opened again right away.
  void NoteCreated(const std::string& path) { lastCreated_ = path; }
  // Grows whenever an answer above may have changed: a change seen in a folder, a path trusted.
  std::uint64_t Generation() const { return generation_; }
  // Whether the folder's names are kept (watched), so that a name's absence holds until an event.
  bool Keeps(FileIdentity folder) const { return listings_.count(folder) > 0; }
  // Whether its owner may write the folder, when that is known without looking: it is kept, and
  // its permissions have not changed since it was read.
  std::optional<bool> Writable(FileIdentity folder) const;

 private:
  FolderListings() : trusted_(watch_) {}

  struct Listing {
    int watch = -1;
    std::uint64_t lastUse = 0;
    std::string path;  // where it was last found
    FolderNames names;
    std::optional<mode_t> mode;  // the folder's own
  };
  using Listings = std::map<FileIdentity, Listing>;

  // The folder's names and its identity, watched from before they are read; nothing when the
  // folder cannot be opened.
  std::optional<std::pair<FileIdentity, Listing>> Read(const std::string& path);
  Listings::iterator Keep(FileIdentity identity, Listing listing);
  void Remember(const std::string& path, Listings::iterator listing);
  void Apply(const FolderEvent& event);
  void Forget(Listings::iterator listing);
  void ForgetAll();

  FolderWatch watch_;
  TrustedFolders trusted_;
  Listings listings_;
  std::map<int, FileIdentity> byWatch_;
  std::unordered_map<std::string, FileIdentity> byPath_;
  std::uint64_t uses_ = 0;
  std::uint64_t generation_ = 0;
  std::string lastCreated_;
};

}  // namespace corvane::platform::host
