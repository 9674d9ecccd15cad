#include "platform/host/FolderBytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane::platform::host {

namespace {

// Each entry is looked at through its folder's descriptor: a drive of many thousands of files is
// walked at the start and the end of every run, and a path walked from the root for each of
// them would cost more than all the rest of the walk.
class FolderWalk {
 public:
  std::uint64_t total = 0;

  // Takes the descriptor. A folder that cannot be read for want of rights is passed over; any
  // other failure ends the walk with what it has counted.
  void Walk(int folder) {
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
      ::close(folder);
      stopped_ = true;
      return;
    }
    while (!stopped_) {
      errno = 0;
      const dirent* entry = ::readdir(listing);
      if (!entry) {
        stopped_ = errno != 0;
        break;
      }
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        Count(::dirfd(listing), entry->d_name, entry->d_type);
    }
    ::closedir(listing);
  }

 private:
  void Count(int folder, const char* name, unsigned char type) {
    if (type == DT_REG || type == DT_UNKNOWN) {
      struct stat status {};
      if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return;  // gone while the walk runs
      if (S_ISREG(status.st_mode)) total += static_cast<std::uint64_t>(status.st_size);
      if (!S_ISDIR(status.st_mode)) return;
    } else if (type != DT_DIR) {
      return;  // a link, a FIFO, a device: no file of the drive's
    }
    const int subfolder = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (subfolder >= 0) Walk(subfolder);
    else stopped_ = errno != EACCES && errno != ENOENT;
  }

  bool stopped_ = false;
};

}  // namespace

std::uint64_t BytesOfFiles(const std::string& linuxFolder) {
  const int folder = ::open(linuxFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return 0;
  FolderWalk walk;
  walk.Walk(folder);
  return walk.total;
}

}  // namespace corvane::platform::host
