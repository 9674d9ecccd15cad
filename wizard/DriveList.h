#pragma once
// The rows of the drive screen's list: which drives it shows and what each row says, as plain
// functions of what the system told of a drive, so that every drive type is tested without one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "package/MessageTable.h"

namespace corvane {

struct TDriveFacts {
  std::string root;  // "e:\"
  std::optional<std::string> universalName{};  // a mapped network drive's share
  std::optional<std::string> volumeLabel{};    // nothing: the volume could not be read
  std::int64_t freeSpace = -1;                 // below 0: unknown
};

// Only removable drives, unless the user asked for all of them.
bool ListsDriveType(std::uint32_t driveType, bool allDrives);

// What the system tells of a listed drive. The universal name is asked on the NT family only;
// the volume, and with it the free space, only for a drive that is not a network share.
TDriveFacts ReadDriveFacts(const std::string& root, bool ntPlatform);

// The drive ("E:"), the label (at most 30 characters) or the share, and the free space; message
// 83 and "0.00 MB" for a volume that cannot be read.
std::vector<std::string> DriveListRow(const TDriveFacts& drive, const TMessageTable& messages, char decimalSeparator);

// The drive of a root, upper case, without its trailing backslash.
std::string DriveText(const std::string& root);

}  // namespace corvane
