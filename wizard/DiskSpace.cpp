/*
 * Turns byte counts into the question of the disk-space check and into the component screen's
 * space line. Both first replace a negative free size by kUnknownFreeSpace, so that no later step
 * works with one, and both end in SizeText and the message table. No state is kept and the system
 * is not asked: the caller gathers the facts beforehand.
 */
#include "wizard/DiskSpace.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace corvane {
namespace {

constexpr std::int64_t kKiloByte = 1024;
constexpr std::int64_t kMegaByte = 1048576;
constexpr std::int64_t kGigaByte = 1073741824;
constexpr int kWarningPercentage = 90;

std::int64_t KnownFree(std::int64_t free) { return free < 0 ? kUnknownFreeSpace : free; }

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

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
  // The enumerator serves as the index, so kUnits must keep the order of TSizeUnit.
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
  const std::int64_t free = KnownFree(facts.free);
  // A negative size would become a huge one in this cast and pass as enough room; KnownFree has
  // already replaced it.
  if (static_cast<std::uint64_t>(free) > facts.required) return std::nullopt;
  // One unit for both sizes keeps them comparable: 3 GB required with 500 MB free reads 3072.00 MB
  // against 500.00 MB.
  const TSizeUnit unit = SizeUnitFor(free);
  const auto required = static_cast<std::int64_t>(facts.required);
  return messages.Format(76, {facts.drive, SizeText(required, unit, facts.decimalSeparator),
                              SizeText(free, unit, facts.decimalSeparator)}) +
         "\r\r" + messages.Format(67, {fullProductTitle});
}

int SpacePercentage(std::uint64_t required, std::int64_t free) {
  free = KnownFree(free);
  // Tested before the full drive, so that nothing required on a full drive still gives 0.
  if (required == 0) return 0;
  if (free == 0) return kMaxSpacePercentage;
  const double percentage = RoundHalfToEven(static_cast<double>(required) / (static_cast<double>(free) * 0.01));
  // The limit is applied while the value is a double, because converting one beyond the range of
  // int is undefined.
  return percentage >= kMaxSpacePercentage ? kMaxSpacePercentage : static_cast<int>(percentage);
}

TSpaceLine SpaceLine(const TDiskSpaceFacts& facts, const TMessageTable& messages) {
  const auto required = static_cast<std::int64_t>(facts.required);
  const int percentage = SpacePercentage(facts.required, facts.free);
  // The rounded figure decides: 90.4 percent shows as 90 and gives no warning.
  return {messages.Format(37, {SizeText(required, SizeUnitFor(required), facts.decimalSeparator),
                               std::int64_t{percentage}}),
          percentage > kWarningPercentage};
}

}  // namespace corvane
