/*
 * Reports a drive's free bytes, from the machine's own limit when the drive has one and otherwise
 * from the Linux file system under its root; -1 means there is no figure.
 */
#include "platform/DiskFree.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cstdint>

#include "platform/host/Machine.h"

namespace corvane::platform {

std::int64_t DriveFreeSpace(int drive) {
  if (drive < 1 || drive > 26) return -1;
  // Drives count from 1, so 3 is C.
  const char letter = static_cast<char>('A' + drive - 1);
  host::Machine& machine = host::CurrentMachine();
  const std::optional<std::string> root = machine.DriveRoot(letter);
  if (!root) return -1;
  if (const std::optional<std::uint64_t> free = machine.Space().Free(letter))
    return static_cast<std::int64_t>(std::min<std::uint64_t>(*free, INT64_MAX));
  struct statvfs info {};
  if (statvfs(root->c_str(), &info) != 0) return -1;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize);
}

}  // namespace corvane::platform
