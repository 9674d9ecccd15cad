#pragma once
// Windows paths on the machine: drive X: is the folder drive_x/ of the machine (Z: is the Linux
// root), "\\server\share" is the remote drive with that unc. Both \ and / separate names; names
// match without regard to case and keep the case they were created with.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/SystemErrors.h"
#include "platform/host/Machine.h"
#include "platform/host/OpenFiles.h"

namespace corvane::platform::host {

// A full Windows path taken apart. "." and ".." are already applied and never climb above the
// root, so that no path leaves its drive.
struct WindowsPath {
  char drive = 0;        // upper case; 0 for a UNC path
  std::string uncRoot;   // "\\server\share"
  std::vector<std::string> names;

  std::string Text() const;  // "C:\a\b", "C:\" for the root
};

// A relative path starts from the current directory, the Linux one as the machine sees it.
WindowsPath ParseWindowsPath(const Machine& machine, const std::string& path);

struct ResolvedPath {
  std::uint32_t error = errSuccess;  // errPathNotFound for a drive the machine lacks
  char drive = 0;
  std::string linuxPath;  // existing names with their stored case, missing ones as given
  std::string givenName;  // the last name as the caller wrote it
  bool isRoot = false;    // the root of its drive
  bool writeProtected = false;  // on a drive whose contents may not change
  bool exists = false;
  bool parentIsDirectory = false;
  std::optional<FileIdentity> parent;  // the folder it was looked up in, when a listing was read
  struct stat status {};

  bool IsDirectory() const { return exists && S_ISDIR(status.st_mode); }
  bool IsFile() const { return exists && !S_ISDIR(status.st_mode); }
  // A file without write permission bits carries the read-only attribute.
  bool IsReadOnly() const { return IsFile() && (status.st_mode & S_IWUSR) == 0; }
  // The error Windows gives for a path that is not there: no such drive, no folder on the way,
  // or no such file.
  std::uint32_t MissingError() const {
    if (error != errSuccess) return error;
    return parentIsDirectory ? errFileNotFound : errPathNotFound;
  }
  std::uint64_t Size() const { return IsFile() ? static_cast<std::uint64_t>(status.st_size) : 0; }
};

ResolvedPath ResolvePath(const Machine& machine, const std::string& windowsPath);

// The Windows path under which the machine sees a Linux path (made absolute first).
std::string WindowsPathOfLinux(const Machine& machine, const std::string& linuxPath);

// Creates the folder and its missing parents (fresh machines).
void CreateFolderPath(const Machine& machine, const std::string& windowsPath);

}  // namespace corvane::platform::host
