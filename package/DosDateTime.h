#pragma once
// The DOS date-time of the packaged file table: the date in the high 16 bits (year since 1980,
// month, day), the time in the low 16 bits (hours, minutes, seconds halved); local time.

#include <cstdint>

namespace corvane {

struct TDosDateTime {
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

TDosDateTime DecodeDosDateTime(std::uint32_t value);
// An odd second is rounded down; the fields must lie in the ranges the bits hold.
std::uint32_t EncodeDosDateTime(const TDosDateTime& time);

}  // namespace corvane
