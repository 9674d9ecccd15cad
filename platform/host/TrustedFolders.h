#pragma once
// Which folder a Linux path names, known without looking it up again: while every folder on the
// path, from the root of the file system down, is watched and none of them has moved or gone,
// and the mount table is unchanged, the path names the same folder. Paths through symbolic links
// are not kept.

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/host/FolderWatch.h"
#include "platform/host/OpenFiles.h"

namespace corvane::platform::host {

class TrustedFolders {
 public:
  explicit TrustedFolders(FolderWatch& watch) : watch_(watch) {}

  std::optional<FileIdentity> Find(const std::string& path) const;
  // Trusts `path` (absolute, without "." or ".." names) to name the folder `identity`, unless a
  // folder on it cannot be watched or is a symbolic link, or the path names another folder now.
  void Add(const std::string& path, FileIdentity identity);
  // Trusts nothing any more once a folder on a kept path may have moved.
  void Apply(const FolderEvent& event);

 private:
  struct Folder {
    FileIdentity identity;
    int watch = -1;
  };

  bool Hold(const std::string& path, std::optional<FileIdentity> expected);
  void Clear();

  FolderWatch& watch_;
  std::unordered_map<std::string, Folder> folders_;  // with every folder above them
  std::set<int> watches_;
};

}  // namespace corvane::platform::host
