#pragma once
// What kind of drive a root lies on, as GetDriveType tells it.

#include <cstdint>
#include <string>

namespace corvane::platform {

// GetDriveType's values.
enum DriveKind : std::uint32_t {
  driveUnknown = 0,
  driveNoRootDir = 1,
  driveRemovable = 2,
  driveFixed = 3,
  driveRemote = 4,
  driveCdRom = 5,
};

// The kind of drive of a root, "E:\" or "\\server\share\"; driveNoRootDir for a drive the system
// lacks. On the host the drive's `type` from machine.ini; a share is the remote drive whose unc
// it is.
std::uint32_t DriveTypeOf(const std::string& root);

}  // namespace corvane::platform
