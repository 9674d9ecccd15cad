#include "tools/inspect/Formatting.h"

#include <chrono>
#include <cstdio>

#include "platform/DosDateTimeFields.h"

namespace corvane {

std::string Hex32(std::uint32_t value) {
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
  const year_month_day date{sys_days(year(1899) / December / 30) + std::chrono::days(days)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

std::string OverwriteRuleText(std::uint8_t rule) {
  switch (rule) {
    case orAlways:
      return "always";
    case orOlder:
      return "older";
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
