#pragma once
// DOS date-times, as the package stores time stamps: the date in the high 16 bits (years since
// 1980 in bits 9-15, month 5-8, day 0-4), the time in the low 16 bits (hours 11-15, minutes 5-10,
// seconds / 2 in 0-4).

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
