#pragma once
// The disk-space check before the licence (or the hand-over), the component screen's space line
// and the size texts they print: plain functions of the byte counts, so that the unit rules are
// tested without a drive.

#include <cstdint>
#include <optional>
#include <string>

#include "package/MessageTable.h"

namespace corvane {

enum class TSizeUnit { KiloBytes, MegaBytes, GigaBytes };

// GB above 1073741824 bytes, MB above 1048576, else kB (both thresholds strict).
TSizeUnit SizeUnitFor(std::int64_t bytes);
// "12.50 MB": the count in the unit with two decimals and the locale's decimal separator.
std::string SizeText(std::int64_t bytes, TSizeUnit unit, char decimalSeparator);

// The drive letter ("C:") of a folder that starts with a letter and a colon; nothing for a network
// path or an empty folder, which are not checked.
std::optional<std::string> TargetDrive(const std::string& folder);

// A free space the system could not tell counts as this much.
inline constexpr std::int64_t kUnknownFreeSpace = 2147483647;

struct TDiskSpaceFacts {
  std::string drive;      // "C:"
  std::uint64_t required;  // SumRequiredSize
  std::int64_t free;       // below 0: unknown
  char decimalSeparator;
};

// Nothing when the drive has more room than required (exactly as much asks); otherwise the
// question: message 76 with the drive, the required and the free size (both in the unit the free
// space picks), two carriage returns and message 67 with the full product title.
std::optional<std::string> DiskSpaceQuestion(const TDiskSpaceFacts& facts, const TMessageTable& messages,
                                             const std::string& fullProductTitle);

// The largest percentage the space line's %d shows.
inline constexpr int kMaxSpacePercentage = 2147483647;

// The required total as a whole percentage of the free space (an unknown free space counts as
// kUnknownFreeSpace), halves rounded to even, at most kMaxSpacePercentage. Nothing to install is
// 0 percent of any free space; anything at all on a full drive gives the largest percentage.
int SpacePercentage(std::uint64_t required, std::int64_t free);

struct TSpaceLine {
  std::string caption;
  bool warning = false;  // above 90 percent: shown red and bold
};

// Message 37 with the required size (in the unit the total picks) and the percentage of the free
// space.
TSpaceLine SpaceLine(const TDiskSpaceFacts& facts, const TMessageTable& messages);

}  // namespace corvane
