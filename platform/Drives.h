#pragma once
// The machine's logical drives and what the system tells of each: its type, its volume label and,
// for a mapped network drive, the share it stands for.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The roots of the logical drives ("A:\", "C:\", ...) in the system's order.
std::vector<std::string> LogicalDriveRoots();
// The type of the drive of a root such as "E:\".
std::uint32_t DriveTypeOf(const std::string& root);
// The volume label; nothing when the volume cannot be read (a drive without a medium).
std::optional<std::string> VolumeLabel(const std::string& root);
// The universal name ("\\server\share\") of a mapped network drive; nothing for any other drive.
std::optional<std::string> UniversalName(const std::string& root);

}  // namespace corvane::platform
