#pragma once
// How the reports of corvane-inspect write the package's numbers.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// The role of the settings token that holds the release date as a day number.
inline constexpr const char* kReleaseDateRole = "release date";
// The token's day number; none for a text that is no whole number.
std::optional<std::int32_t> DayNumber(const std::string& text);
// "2024-03-15 (day 45366)".
std::string ReleaseDayText(std::int64_t days);
// 0x00BBGGRR as "#RRGGBB"; a system colour (0x800000NN) as "system:NN", as the manifest writes them.
std::string ColourText(std::uint32_t colour);

// The names of the bits set in `flags`, in the order given; a bit without a name as "0x..".
using FlagNameList = std::initializer_list<std::pair<std::uint32_t, const char*>>;
std::vector<std::string> FlagNames(std::uint32_t flags, FlagNameList names);
// The names joined by commas, or "none".
std::string FlagsText(std::uint32_t flags, FlagNameList names);
// The manifest's words for these fields.
inline constexpr FlagNameList kFontStyleNames = {{1, "bold"}, {2, "italic"}, {4, "underline"}, {8, "strikeOut"}};
inline constexpr FlagNameList kFinishFlagNames = {
    {ffRestartRequired, "restart"}, {ffOpenMenuFolder, "openMenuFolder"}, {ffRunProgram, "runProgram"}, {ffWaitForUser, "wait"}};
inline constexpr FlagNameList kUpdateFlagNames = {{ufRemoveObsolete, "removeObsolete"}, {ufUpdateOnly, "updateOnly"}};
inline constexpr FlagNameList kDotNetVersionNames = {
    {dnv10, "1.0"}, {dnv11, "1.1"}, {dnv20, "2.0"}, {dnv30, "3.0"}, {dnv35, "3.5"}};
// "normal", "optional" or "only"; "never", "whenNotRemovable" or "always"; other values as numbers.
std::string RemovableDriveModeText(std::uint8_t mode);
std::string DriveMarkerRuleText(std::uint8_t rule);

// "always", "older" or "never".
std::string OverwriteRuleText(std::uint8_t rule);
// The overwrite rule, then ",keep" and ",register" for the file item's other flags.
std::string FileFlagsText(const TCopyData& item);

}  // namespace corvane
