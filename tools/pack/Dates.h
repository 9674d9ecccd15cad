#pragma once
// The two date forms of the package: release dates as days since 30 December 1899, and file
// times as DOS date-times in local time.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace corvane {

// "YYYY-MM-DD" as days since 1899-12-30; nothing when it is not a valid date from 1899-12-30 on.
std::optional<std::int32_t> ParseReleaseDate(std::string_view text);
// Today's local date as days since 1899-12-30.
std::int32_t Today();

// "YYYY-MM-DDTHH:MM:SS" (local time) as a DOS date-time; nothing when it is not a valid time
// between 1980 and 2107. DOS keeps even seconds: an odd second is rounded down.
std::optional<std::uint32_t> ParseDosDateTime(std::string_view text);
// The file's last-write time as a local DOS date-time, held to the range DOS can express.
std::uint32_t DosDateTimeOfFile(const std::filesystem::path& path);

}  // namespace corvane
