#pragma once
// Names match without regard to case, so a name not spelled as stored means reading its folder.
// The last folders read stay in memory, kept current by the events of every change made to them,
// by this process or any other; a folder that cannot be watched is read at each lookup.

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/host/FolderWatch.h"
#include "platform/host/OpenFiles.h"

namespace corvane::platform::host {

class FolderListings {
 public:
  static FolderListings& Instance();

  // The stored name of the entry of the folder at `path` (whose status is `status`) that matches
  // `name`: the name itself, else the smallest that differs from it only in case.
  std::optional<std::string> Find(const std::string& path, const struct stat& status, const std::string& name);

 private:
  // Folded name and stored name, so that the names of one folded name sort together.
  using Names = std::set<std::pair<std::string, std::string>>;
  struct Listing {
    int watch = -1;
    std::uint64_t lastUse = 0;
    Names names;
  };
  using Listings = std::map<FileIdentity, Listing>;

  static std::optional<std::string> Lookup(const Names& names, const std::string& name);
  // The folder's names and its identity, watched from before they are read; nothing when the
  // folder cannot be opened.
  std::optional<std::pair<FileIdentity, Listing>> Read(const std::string& path);
  Listings::iterator Keep(FileIdentity identity, Listing listing);
  void ApplyEvents();
  void Forget(Listings::iterator listing);
  void ForgetAll();

  FolderWatch watch_;
  Listings listings_;
  std::map<int, FileIdentity> byWatch_;
  std::uint64_t uses_ = 0;
};

}  // namespace corvane::platform::host
