#pragma once
// The machine's logical drives and what the system tells of each: its type.

#include <cstdint>
#include <string>

namespace corvane::platform {

// GetDriveType's values.
enum TDriveType : std::uint32_t {
  dtUnknown = 0,
  dtNoRootDir = 1,
  dtRemovable = 2,
  dtFixed = 3,
  dtRemote = 4,
  dtCdRom = 5,
  dtRamDisk = 6,
};

// The type of the drive of a root such as "E:\".
std::uint32_t DriveTypeOf(const std::string& root);

}  // namespace corvane::platform
