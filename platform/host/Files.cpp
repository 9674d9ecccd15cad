/*
 * Offers the program's file functions with Windows behaviour on top of the Linux file system.
 * Paths are resolved against the current machine, and the work is done here or handed to
 * FileOperations and PendingRenames. Errors travel inside as codes, and Report turns them into the
 * bool result and the last error at the end.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/SystemErrors.h"
#include "platform/Text.h"
#include "platform/host/Errno.h"
#include "platform/host/FileChecks.h"
#include "platform/host/FileOperations.h"
#include "platform/host/HostPath.h"
#include "platform/host/PendingRenames.h"

namespace corvane::platform {

using namespace host;

namespace {

// Windows sets the last error only when a call fails.
bool Report(std::uint32_t error) {
  if (error != errSuccess) SetLastError(error);
  return error == errSuccess;
}

ResolvedPath Resolve(const std::string& path) { return ResolvePath(CurrentMachine(), path); }

// Uses at most three characters of the prefix and the number in hex without padding: folder
// "C:\Temp", prefix "setup" and number 6699 give "C:\Temp\set1A2B.tmp".
std::string TempFileName(const std::string& folder, const std::string& prefix, unsigned number) {
  char unique[8];
  std::snprintf(unique, sizeof unique, "%X", number);
  const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
  return folder + (separated ? "" : "\\") + prefix.substr(0, 3) + unique + ".tmp";
}

std::uint32_t SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Keeps errno before close(), which could overwrite it.
  const int failure = descriptor < 0 || ::fsync(descriptor) != 0 ? errno : 0;
  if (descriptor >= 0) ::close(descriptor);
  return failure ? ErrorFromErrno(failure) : errSuccess;
}

// A rename lasts through a power loss only once the folders it changed are on the disk.
std::uint32_t SyncFoldersOf(const std::string& from, const std::string& to) {
  // Called after the move, when `from` no longer names the file; only the parent folders are used.
  // The target's goes first, so that the new name is on the disk before the loss of the old one is
  // forced there.
  const std::filesystem::path source = std::filesystem::path(Resolve(from).linuxPath).parent_path();
  const std::filesystem::path target = std::filesystem::path(Resolve(to).linuxPath).parent_path();
  if (const auto error = SyncFolder(target)) return error;
  return source == target ? errSuccess : SyncFolder(source);
}

}  // namespace

bool FileExists(const std::string& path) {
  const ResolvedPath file = Resolve(path);
  if (!file.exists) return Report(file.MissingError());
  // A folder at this path gives false without touching the last error, since the lookup itself did
  // not fail.
  return file.IsFile();
}

bool DirectoryExists(const std::string& path) {
  const ResolvedPath folder = Resolve(path);
  if (!folder.exists) return Report(folder.MissingError());
  return folder.IsDirectory();
}

std::uint32_t FileAttributes(const std::string& path) {
  const ResolvedPath file = Resolve(path);
  if (!file.exists) {
    Report(file.MissingError());
    return attrInvalid;
  }
  if (file.IsDirectory()) return attrDirectory;
  return attrArchive | (file.IsReadOnly() ? std::uint32_t{attrReadOnly} : 0u);
}

bool ChangeFileAttributes(const std::string& path, std::uint32_t attributes) {
  const ResolvedPath file = Resolve(path);
  if (!file.exists) return Report(file.MissingError());
  if (file.IsDirectory()) return true;
  if (file.writeProtected) return Report(errWriteProtect);
  // Read-only takes the write bit from everyone, but clearing it gives it back to the owner alone:
  // 0666 becomes 0444 and then 0644. Other attributes are ignored.
  const mode_t mode = (attributes & attrReadOnly) ? (file.status.st_mode & ~mode_t{0222}) : (file.status.st_mode | S_IWUSR);
  return Report(::chmod(file.linuxPath.c_str(), mode & 07777) == 0 ? errSuccess : ErrorFromErrno(errno));
}

bool MakeDirectory(const std::string& path) {
  const ResolvedPath folder = Resolve(path);
  if (folder.error) return Report(folder.error);
  if (folder.exists) return Report(errAlreadyExists);
  if (!folder.parentIsDirectory) return Report(errPathNotFound);
  if (const auto error = CheckFolderChange(folder)) return Report(error);
  return Report(::mkdir(folder.linuxPath.c_str(), 0777) == 0 ? errSuccess : ErrorFromErrno(errno));
}

bool RemoveDirectoryAt(const std::string& path) { return Report(RemoveFolderAt(CurrentMachine(), path)); }

bool RemoveFile(const std::string& path) { return Report(RemoveFileAt(CurrentMachine(), path)); }

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
  return Report(CopyFileBetween(CurrentMachine(), from, to, failIfExists));
}

bool MoveFileWithFlags(const std::string& from, const std::string& to, std::uint32_t flags) {
  // Tested before the empty target, which is refused only for a move made now; a delayed one is
  // passed on to ScheduleMove as it is.
  if (flags & moveDelayUntilReboot) return Report(ScheduleMove(from, to, flags));
  if (to.empty()) return Report(errInvalidParameter);
  const std::uint32_t error = MoveNow(CurrentMachine(), from, to, flags & moveReplaceExisting, flags & moveCopyAllowed);
  if (error || !(flags & moveWriteThrough)) return Report(error);
  return Report(SyncFoldersOf(from, to));
}

std::vector<DirectoryEntry> ListDirectory(const std::string& path) {
  std::vector<DirectoryEntry> entries;
  const ResolvedPath folder = Resolve(path);
  if (!folder.IsDirectory()) {
    Report(folder.exists ? errDirectory : folder.MissingError());
    return entries;
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.linuxPath, error))
    entries.push_back({entry.path().filename().string(), entry.is_directory(error)});
  // NTFS lists names in case-insensitive order.
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    // The exact name breaks ties between names differing only in case, which Linux allows side by
    // side, so the order is the same each time. "a.txt" comes before "B.txt", unlike in byte
    // order.
    return std::pair(AnsiUpperCase(a.name), a.name) < std::pair(AnsiUpperCase(b.name), b.name);
  });
  return entries;
}

std::string TempPath() { return CurrentMachine().Config().tempDir; }

std::string CreateTempFileName(const std::string& folder, const std::string& prefix) {
  const ResolvedPath parent = Resolve(folder);
  if (!parent.IsDirectory()) {
    Report(parent.error ? parent.error : errDirectory);
    return "";
  }
  // Like GetTempFileName, start from the clock and count up to the first free number.
  static unsigned next = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (unsigned attempt = 0; attempt < 0xFFFF; ++attempt) {
    // Keeps the number within 1 to 65535, at most four hex digits: 65534 gives FFFF and 65535
    // starts again at 1.
    const unsigned number = next++ % 0xFFFF + 1;
    const std::string path = TempFileName(folder, prefix, number);
    const ResolvedPath file = Resolve(path);
    // Resolving finds names taken in another case too, which open() alone would not notice.
    if (file.exists) continue;
    if (const auto error = CheckFolderChange(file)) {
      Report(error);
      return "";
    }
    // O_EXCL makes creation the real test: if another process takes the name after the lookup,
    // open() fails with EEXIST and the next number is tried. The empty file stays behind to hold
    // the name for the caller.
    const int descriptor = ::open(file.linuxPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      ::close(descriptor);
      return path;
    }
    // Any other failure would most likely repeat with the next number, so the search ends here.
    if (errno != EEXIST) {
      Report(ErrorFromErrno(errno));
      return "";
    }
  }
  Report(errFileExists);
  return "";
}

}  // namespace corvane::platform
