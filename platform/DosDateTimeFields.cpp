/*
 * Converts between the packed value, its fields and std::tm by shifts and offsets alone. Only
 * IsValid checks ranges, so decoded fields may name an impossible date or time.
 */
#include "platform/DosDateTimeFields.h"

#include <chrono>

namespace corvane::platform {

bool DosDateTimeFields::IsValid() const {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() knows month lengths and leap years, so 30 February fails; the five seconds bits can
  // decode to 62.
  return date.ok() && year >= kFirstYear && year <= kLastYear && hour < 24 && minute < 60 && second < 60;
}

DosDateTimeFields DecodeDosDateTime(std::uint32_t value) {
  const std::uint32_t date = value >> 16;
  const std::uint32_t time = value & 0xFFFF;
  // A date half of 0x5821 gives 44 + 1980 = 2024, month 1, day 1.
  return {static_cast<int>(date >> 9) + DosDateTimeFields::kFirstYear,
          static_cast<int>((date >> 5) & 0x0F),
          static_cast<int>(date & 0x1F),
          static_cast<int>(time >> 11),
          static_cast<int>((time >> 5) & 0x3F),
          static_cast<int>(time & 0x1F) * 2};
}

std::uint32_t EncodeDosDateTime(const DosDateTimeFields& fields) {
  // Nothing is masked: a month of 16 would spill into the year bits.
  const auto date =
      static_cast<std::uint32_t>((fields.year - DosDateTimeFields::kFirstYear) << 9 | fields.month << 5 | fields.day);
  // Second 59 is stored as 29 and decodes as 58.
  const auto clock = static_cast<std::uint32_t>(fields.hour << 11 | fields.minute << 5 | fields.second / 2);
  return date << 16 | clock;
}

std::tm ToCalendarTime(const DosDateTimeFields& fields) {
  std::tm time{};
  // std::tm counts years from 1900 and months from 0.
  time.tm_year = fields.year - 1900;
  time.tm_mon = fields.month - 1;
  time.tm_mday = fields.day;
  time.tm_hour = fields.hour;
  time.tm_min = fields.minute;
  time.tm_sec = fields.second;
  return time;
}

DosDateTimeFields FromCalendarTime(const std::tm& time) {
  return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

}  // namespace corvane::platform
