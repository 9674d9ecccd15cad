#pragma once
// The files this process holds open, with the access and sharing each handle was opened with,
// so that opening, deleting and moving follow the sharing rules of CreateFile.

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <optional>

namespace corvane::platform::host {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};

inline FileIdentity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// What a handle does with its file and what it lets other handles do.
struct FileSharing {
  bool read = false, write = false, remove = false;
  bool shareRead = false, shareWrite = false, shareRemove = false;
};

struct OpenFile {
  // Looked up when first needed: a file the open created is new, so no other handle holds it.
  std::optional<FileIdentity> identity;
  FileSharing sharing;
  char drive = 0;
  // The file pointer, kept here so that moving and asking for it take no system call; reads and
  // writes name their position.
  std::int64_t position = 0;
  // The size, kept while no other handle may write to the file (this one's sharing refuses it).
  std::optional<std::int64_t> size;
};

class OpenFiles {
 public:
  static OpenFiles& Instance();

  void Add(int descriptor, const OpenFile& file) { open_[descriptor] = file; }
  void Remove(int descriptor) { open_.erase(descriptor); }
  const OpenFile* Find(int descriptor) const;
  OpenFile* Find(int descriptor);
  // Opening the file with `wanted` would conflict with a handle already open on it.
  bool Conflicts(FileIdentity identity, const FileSharing& wanted);

 private:
  static bool Holds(int descriptor, OpenFile& file, FileIdentity identity);

  std::map<int, OpenFile> open_;
};

}  // namespace corvane::platform::host
