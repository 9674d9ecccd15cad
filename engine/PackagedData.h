#pragma once
// Streaming one packaged file's data from the package into its target.

#include <cstdint>
#include <string>

#include "engine/InstallationContext.h"

namespace corvane {

// What becomes of a target that cannot be created (in use, access denied).
enum class TBlockedTarget {
  ReplaceAtRestart,  // the data goes into a file that replaces it at the next start
  Fail,              // messages 73 and 70
};

// Inflates the data block of `packaged` at the package's position into `target` in 64 KiB pieces,
// advancing the file gauge and letting window messages run after each. The result is the path
// actually written: the target, or the file that replaces it at the next start. Unreadable data, and data that goes on beyond the file's size, raise messages
// 72 and 70, a failed write messages 73 and 70; a partly written file stays, never longer than the
// size. The written file gets the packaged DOS date-time (local time) as its last write.
std::string WritePackagedData(TInstallationContext& context, const std::string& target, const TPackagedFile& packaged,
                              TBlockedTarget blocked = TBlockedTarget::ReplaceAtRestart);

}  // namespace corvane
