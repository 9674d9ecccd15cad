#pragma once
// How the reports of corvane-inspect write the package's numbers.

#include <cstdint>
#include <string>

#include "package/PackagedFiles.h"
#include "package/TesselTypes.h"

namespace corvane {

std::string Hex32(std::uint32_t value);  // "0x0012ABCD"
// "2024-03-01 09:30:00"; a value that is no valid DOS date-time as Hex32.
std::string DosDateTimeText(std::uint32_t value);
// "1.2.0.7", or "none" for a file without version information.
std::string VersionText(const TFileVersion& version);
// Days since 30 December 1899 as "YYYY-MM-DD".
std::string ReleaseDateText(std::int64_t days);
// "always", "older" or "never".
std::string OverwriteRuleText(std::uint8_t rule);
// The overwrite rule, then ",keep" and ",register" for the file item's other flags.
std::string FileFlagsText(const TCopyData& item);

}  // namespace corvane
