#include "platform/host/TrustedFolders.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::platform::host {

namespace {

// Enough for the folders of an installation and the folders above them; each costs a watch.
constexpr std::size_t kFoldersTrusted = 256;

std::string ParentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::optional<FileIdentity> TrustedFolders::Find(const std::string& path) const {
  const auto folder = folders_.find(path);
  if (folder == folders_.end()) return std::nullopt;
  return folder->second.identity;
}

void TrustedFolders::Add(const std::string& path, FileIdentity identity) {
  if (!watch_.SeesMounts() || path.empty() || path[0] != '/') return;
  if (folders_.size() >= kFoldersTrusted) Clear();
  Hold(path, identity);
}

// Watches the folders from the root down before opening the next, so that a change made to one
// of them while this runs is reported too.
bool TrustedFolders::Hold(const std::string& path, std::optional<FileIdentity> expected) {
  const auto known = folders_.find(path);
  if (known != folders_.end()) return !expected || known->second.identity == *expected;
  if (path != "/" && !Hold(ParentOf(path), std::nullopt)) return false;
  // No symbolic link: the folders above are held already, and this name must be a folder.
  const int descriptor = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  const bool named = ::fstat(descriptor, &status) == 0 && (!expected || IdentityOf(status) == *expected);
  const int watch = named ? watch_.Watch(descriptor, FolderWatch::Interest::Moves) : -1;
  ::close(descriptor);
  if (watch < 0) return false;
  folders_[path] = {IdentityOf(status), watch};
  watches_.insert(watch);
  return true;
}

void TrustedFolders::Apply(const FolderEvent& event) {
  if (event.watch == FolderEvent::kLostTrack) return Clear();
  constexpr std::uint32_t kMoved = IN_MOVE_SELF | IN_DELETE_SELF | IN_UNMOUNT | IN_IGNORED;
  if ((event.mask & kMoved) && watches_.count(event.watch)) Clear();
}

void TrustedFolders::Clear() {
  for (const auto& [path, folder] : folders_) watch_.Unwatch(folder.watch);
  watches_.clear();
  folders_.clear();
}

}  // namespace corvane::platform::host
