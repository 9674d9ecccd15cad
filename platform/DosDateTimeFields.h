#pragma once
// The fields of a DOS date-time, as the package stores time stamps: the date in the high 16 bits
// (years since 1980 in bits 9-15, month 5-8, day 0-4), the time in the low 16 bits (hours 11-15,
// minutes 5-10, seconds / 2 in 0-4). Pure arithmetic, the same on both backends.

#include <cstdint>
#include <ctime>

namespace corvane::platform {

struct DosDateTimeFields {
  static constexpr int kFirstYear = 1980;
  static constexpr int kLastYear = 2107;

  int year = kFirstYear;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;  // even

  // A day that exists and a time of day; the bits can hold months 0 to 15 and hours up to 31.
  bool IsValid() const;
};

DosDateTimeFields DecodeDosDateTime(std::uint32_t value);
// An odd second is rounded down; the fields must lie in the ranges the bits hold.
std::uint32_t EncodeDosDateTime(const DosDateTimeFields& fields);

// The same wall-clock time as the C library's broken-down time (tm_isdst 0, which a caller that
// lets the zone decide sets to -1), and back.
std::tm ToCalendarTime(const DosDateTimeFields& fields);
DosDateTimeFields FromCalendarTime(const std::tm& time);

}  // namespace corvane::platform
