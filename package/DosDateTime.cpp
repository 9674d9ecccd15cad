/*
 * Packs a calendar date and time into 32 bits and unpacks them again by shifting and masking.
 * Neither direction checks its fields, so IsValid is the separate test for a decoded value.
 */
#include "package/DosDateTime.h"

#include <chrono>

namespace corvane {

bool TDosDateTime::IsValid() const {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // date.ok() knows the month lengths and leap years. The limits on minutes and seconds matter
  // because their bits can hold 63 and 62.
  return date.ok() && year >= kFirstYear && year <= kLastYear && hour < 24 && minute < 60 && second < 60;
}

TDosDateTime DecodeDosDateTime(std::uint32_t value) {
  const std::uint32_t date = value >> 16;
  const std::uint32_t time = value & 0xFFFF;
  // The low half 0x6A3C, for example, decodes to 13 hours, 17 minutes and 28 * 2 = 56 seconds.
  return {static_cast<int>(date >> 9) + TDosDateTime::kFirstYear,
          static_cast<int>((date >> 5) & 0x0F),
          static_cast<int>(date & 0x1F),
          static_cast<int>(time >> 11),
          static_cast<int>((time >> 5) & 0x3F),
          static_cast<int>(time & 0x1F) * 2};
}

std::uint32_t EncodeDosDateTime(const TDosDateTime& time) {
  // The fields are not masked: a month of 16 would spill into the lowest bit of the year.
  const auto date =
      static_cast<std::uint32_t>((time.year - TDosDateTime::kFirstYear) << 9 | time.month << 5 | time.day);
  const auto clock = static_cast<std::uint32_t>(time.hour << 11 | time.minute << 5 | time.second / 2);
  return date << 16 | clock;
}

}  // namespace corvane
