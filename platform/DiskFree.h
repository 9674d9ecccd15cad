#pragma once
// The free space of a drive, as the disk-space check asks for it.

#include <cstdint>

namespace corvane::platform {

// The bytes available to the caller on the root of drive `drive` (1 is A:); -1 when the system
// cannot tell (no such drive, a drive without a medium). On the host a drive's `free` from
// machine.ini, or without a limit what the Linux file system has left for the drive's folder.
std::int64_t DriveFreeSpace(int drive);

}  // namespace corvane::platform
