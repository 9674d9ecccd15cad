#pragma once
// DOS date-times (DosDateTimeFields.h) in local time, to and from FileTimes.

#include <cstdint>
#include <optional>

#include "platform/Files.h"

namespace corvane::platform {

// DosDateTimeToFileTime, then LocalFileTimeToFileTime: nothing for an impossible date or time.
std::optional<FileTime> LocalDosDateTimeToFileTime(std::uint32_t dosDateTime);

// FileTimeToLocalFileTime, then FileTimeToDosDateTime (seconds rounded down to even): nothing
// outside the years 1980 to 2107.
std::optional<std::uint32_t> FileTimeToLocalDosDateTime(FileTime time);

}  // namespace corvane::platform
