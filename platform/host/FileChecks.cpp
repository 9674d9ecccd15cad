/*
 * Decides whether a resolved file may be used in a given way by taking the rule for that use and
 * testing the file against it. CheckUse looks at the file itself and CheckFolderChange at the
 * folder that holds its name, so removing or moving a file asks both. Neither changes anything on
 * the disk, and the first test that fails picks the error code.
 */
#include "platform/host/FileChecks.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/host/FolderListings.h"

namespace corvane::platform::host {

namespace {

struct UseRule {
  FileSharing sharing;
  bool folderAllowed;
  bool readOnlyRefused;
  bool inUseRefused;
};

// In each FileSharing the first three flags tell what the user does (read, write, delete) and the
// last three what it lets others do meanwhile.
UseRule RuleOf(FileUse use) {
  // Read shares reading and writing; Write and ReadWrite share reading (see File::Open).
  constexpr FileSharing reader{true, false, false, true, true, false};
  constexpr FileSharing writer{false, true, false, true, false, false};
  constexpr FileSharing readerWriter{true, true, false, true, false, false};
  constexpr FileSharing copySource{true, false, false, true, false, false};
  constexpr FileSharing exclusive{false, true, true, false, false, false};
  constexpr FileSharing remover{false, false, true, true, true, true};
  switch (use) {
    case FileUse::Read: return {reader, false, false, false};
    case FileUse::Write: return {writer, false, true, true};
    case FileUse::ReadWrite: return {readerWriter, false, true, true};
    case FileUse::CopySource: return {copySource, false, false, false};
    case FileUse::Overwrite: return {exclusive, false, true, true};
    case FileUse::Delete: return {remover, false, true, true};
    // Moving leaves the content alone, so the read-only tests are off; a write-protected drive is
    // then caught by CheckFolderChange.
    case FileUse::Rename: return {remover, true, false, true};
  }
  return {reader, false, false, false};
}

// Compares identities, not spellings, so a configured path written in another case still matches.
bool IsFile(const Machine& machine, const std::string& path, const ResolvedPath& file) {
  if (path.empty()) return false;
  const ResolvedPath other = ResolvePath(machine, path);
  return other.exists && IdentityOf(other.status) == IdentityOf(file.status);
}

// The [in-use] files, and the runtime's own executable, whose image the running process maps.
bool IsInUse(const Machine& machine, const ResolvedPath& file) {
  const auto& config = machine.Config();
  return IsFile(machine, config.self, file) ||
         std::any_of(config.inUse.begin(), config.inUse.end(),
                     [&](const std::string& path) { return IsFile(machine, path, file); });
}

}  // namespace

FileSharing SharingOf(FileUse use) { return RuleOf(use).sharing; }

std::uint32_t CheckUse(const Machine& machine, const ResolvedPath& file, FileUse use, bool honourInUse) {
  const UseRule rule = RuleOf(use);
  if (file.IsDirectory() && !rule.folderAllowed) return errAccessDenied;
  if (rule.readOnlyRefused && file.writeProtected) return errWriteProtect;
  if (rule.readOnlyRefused && file.IsReadOnly()) return errAccessDenied;
  const bool busyElsewhere = rule.inUseRefused && honourInUse && IsInUse(machine, file);
  // Handles open in this process count even when honourInUse is false.
  if (busyElsewhere || OpenFiles::Instance().Conflicts(IdentityOf(file.status), rule.sharing))
    return errSharingViolation;
  return errSuccess;
}

std::uint32_t CheckFolderChange(const ResolvedPath& entry) {
  // A path that did not resolve passes, leaving its error to the caller.
  if (entry.error) return errSuccess;
  if (entry.writeProtected) return errWriteProtect;
  if (entry.isRoot) return errSuccess;
  // A kept listing answers without a system call; otherwise the folder is looked up on disk.
  if (const auto writable = entry.parent ? FolderListings::Instance().Writable(*entry.parent) : std::nullopt)
    return *writable ? errSuccess : errAccessDenied;
  const std::string folder = entry.linuxPath.substr(0, entry.linuxPath.rfind('/'));
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return errSuccess;
  // Reads the owner's bit because access() would let root write anywhere.
  return (status.st_mode & S_IWUSR) ? errSuccess : errAccessDenied;
}

}  // namespace corvane::platform::host
