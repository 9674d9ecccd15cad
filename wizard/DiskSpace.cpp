#include "wizard/DiskSpace.h"

#include <cctype>
#include <cstdio>

namespace corvane {
namespace {

constexpr std::int64_t kKiloByte = 1024;
constexpr std::int64_t kMegaByte = 1048576;
constexpr std::int64_t kGigaByte = 1073741824;

}  // namespace

TSizeUnit SizeUnitFor(std::int64_t bytes) {
  if (bytes > kGigaByte) return TSizeUnit::GigaBytes;
  if (bytes > kMegaByte) return TSizeUnit::MegaBytes;
  return TSizeUnit::KiloBytes;
}

std::string SizeText(std::int64_t bytes, TSizeUnit unit, char decimalSeparator) {
  struct UnitText {
    std::int64_t divisor;
    const char* name;
  };
  static constexpr UnitText kUnits[] = {{kKiloByte, "kB"}, {kMegaByte, "MB"}, {kGigaByte, "GB"}};
  const UnitText& chosen = kUnits[static_cast<int>(unit)];
  char number[64];
  std::snprintf(number, sizeof number, "%.2f", static_cast<double>(bytes) / static_cast<double>(chosen.divisor));
  std::string text = number;
  // snprintf writes the C locale's full stop whatever the user's locale says.
  if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = decimalSeparator;
  return text + " " + chosen.name;
}

std::optional<std::string> TargetDrive(const std::string& folder) {
  if (folder.size() < 2 || folder[1] != ':' || !std::isalpha(static_cast<unsigned char>(folder[0])))
    return std::nullopt;
  return folder.substr(0, 2);
}

std::optional<std::string> DiskSpaceQuestion(const TDiskSpaceFacts& facts, const TMessageTable& messages,
                                             const std::string& fullProductTitle) {
  const std::int64_t free = facts.free < 0 ? kUnknownFreeSpace : facts.free;
  if (static_cast<std::uint64_t>(free) > facts.required) return std::nullopt;
  const TSizeUnit unit = SizeUnitFor(free);
  const auto required = static_cast<std::int64_t>(facts.required);
  return messages.Format(76, {facts.drive, SizeText(required, unit, facts.decimalSeparator),
                              SizeText(free, unit, facts.decimalSeparator)}) +
         "\r\r" + messages.Format(67, {fullProductTitle});
}

}  // namespace corvane
