/*
 * Keeps one process-wide table of open descriptors and checks a wanted access against it.
 */
#include "platform/host/OpenFiles.h"

#include <algorithm>

namespace corvane::platform::host {

OpenFiles& OpenFiles::Instance() {
  static OpenFiles files;
  return files;
}

const OpenFile* OpenFiles::Find(int descriptor) const {
  const auto found = open_.find(descriptor);
  return found == open_.end() ? nullptr : &found->second;
}

OpenFile* OpenFiles::Find(int descriptor) {
  const auto found = open_.find(descriptor);
  return found == open_.end() ? nullptr : &found->second;
}

bool OpenFiles::Holds(int descriptor, OpenFile& file, FileIdentity identity) {
  if (!file.identity) {
    struct stat status {};
    // A descriptor that cannot be queried counts as another file, and its identity stays unset for
    // the next try.
    if (::fstat(descriptor, &status) != 0) return false;
    file.identity = IdentityOf(status);
  }
  return *file.identity == identity;
}

bool OpenFiles::Conflicts(FileIdentity identity, const FileSharing& wanted) {
  return std::any_of(open_.begin(), open_.end(), [&](auto& entry) {
    OpenFile& file = entry.second;
    if (!Holds(entry.first, file, identity)) return false;
    const FileSharing& held = file.sharing;
    // The test runs both ways: a reader that shares only reading blocks a wanted write, and is
    // itself a conflict for a newcomer that does not share reading.
    return (wanted.read && !held.shareRead) || (wanted.write && !held.shareWrite) ||
           (wanted.remove && !held.shareRemove) || (held.read && !wanted.shareRead) ||
           (held.write && !wanted.shareWrite) || (held.remove && !wanted.shareRemove);
  });
}

}  // namespace corvane::platform::host
