/*
 * Turns the package's packed numbers into the words and figures of the reports. Values that have
 * no readable form are not dropped: they come out as hexadecimal or plain numbers in most
 * functions, so a report still shows what is stored.
 */
#include "tools/inspect/Formatting.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/DosDateTimeFields.h"

namespace corvane {

std::string Hex32(std::uint32_t value) {
  // "0x", eight digits and the closing NUL make exactly 11.
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

std::string DosDateTimeText(std::uint32_t value) {
  const platform::DosDateTimeFields time = platform::DecodeDosDateTime(value);
  if (!time.IsValid()) return Hex32(value);
  char text[20];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return text;
}

std::string VersionText(const TFileVersion& version) {
  if (!version.HasVersionInfo()) return "none";
  return std::to_string(version.mostSignificant >> 16) + "." + std::to_string(version.mostSignificant & 0xFFFF) + "." +
         std::to_string(version.leastSignificant >> 16) + "." + std::to_string(version.leastSignificant & 0xFFFF);
}

std::string ReleaseDateText(std::int64_t days) {
  using namespace std::chrono;
  // Day 0 is 1899-12-30, so day 2 is 1900-01-01 and day 45366 is 2024-03-15. Negative numbers
  // count back from day 0.
  const year_month_day date{sys_days(year(1899) / December / 30) + std::chrono::days(days)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

std::optional<std::int32_t> DayNumber(const std::string& text) {
  std::int32_t days = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  // The whole text must be used up, so "12a" is refused, as is a number beyond 32 bits. from_chars
  // takes a minus sign but no leading space or plus sign.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return days;
}

std::string ReleaseDayText(std::int64_t days) {
  return ReleaseDateText(days) + " (day " + std::to_string(days) + ")";
}

std::string ColourText(std::uint32_t colour) {
  char text[16];
  // The top byte decides the form. 0x8000000F becomes "system:15", and 0x00FF8000, with red in the
  // lowest byte, becomes "#0080FF". Any other top byte leaves the value in hexadecimal.
  if ((colour & 0xFF000000) == 0x80000000) {
    std::snprintf(text, sizeof text, "system:%u", colour & 0xFFFFFF);
  } else if ((colour & 0xFF000000) == 0) {
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  } else {
    return Hex32(colour);
  }
  return text;
}

std::vector<std::string> FlagNames(std::uint32_t flags, FlagNameList names) {
  std::vector<std::string> set;
  for (const auto& [bit, name] : names) {
    if (flags & bit) set.emplace_back(name);
    // Clearing each named bit leaves only the unnamed ones for the loop below. With the font style
    // names, 0x14 gives "underline" and "0x00000010".
    flags &= ~bit;
  }
  // The loop ends when the shift pushes the top bit out and leaves 0.
  for (std::uint32_t bit = 1; bit != 0; bit <<= 1)
    if (flags & bit) set.push_back(Hex32(bit));
  return set;
}

std::string FlagsText(std::uint32_t flags, FlagNameList names) {
  std::string text;
  for (const std::string& name : FlagNames(flags, names)) text += (text.empty() ? "" : ",") + name;
  return text.empty() ? "none" : text;
}

namespace {

std::string Word(std::uint8_t value, std::initializer_list<const char*> words) {
  // The value is the position in the list, so with three words 0 to 2 are named and 3 is written
  // as "3".
  return value < words.size() ? words.begin()[value] : std::to_string(value);
}

}  // namespace

std::string RemovableDriveModeText(std::uint8_t mode) { return Word(mode, {"normal", "optional", "only"}); }

std::string DriveMarkerRuleText(std::uint8_t rule) { return Word(rule, {"never", "whenNotRemovable", "always"}); }

std::string OverwriteRuleText(std::uint8_t rule) {
  switch (rule) {
    case orAlways:
      return "always";
    case orOlder:
      return "older";
    // Unlike the fields that go through Word, an unknown value is not shown as a number but reads
    // as "never".
    default:
      return "never";
  }
}

std::string FileFlagsText(const TCopyData& item) {
  std::string text = OverwriteRuleText(item.overwriteRule);
  if (item.keptAtUninstall) text += ",keep";
  if (item.registerFile) text += ",register";
  return text;
}

}  // namespace corvane
