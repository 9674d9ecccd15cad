#pragma once
// Day numbers as the package counts them: whole days since 30 December 1899 (day 0, a Saturday).

#include <cstdint>
#include <optional>

namespace corvane::platform {

struct CalendarDate {
  std::int64_t year = 0;
  int month = 0;      // 1 to 12
  int day = 0;        // 1 to 31
  int dayOfWeek = 0;  // 0 Sunday to 6 Saturday
};

// The proleptic Gregorian date of the day; any day number, negative ones before 1899.
CalendarDate CalendarDateOfDay(std::int64_t days);
// The day number of a date of the years 1 to 9999; nothing for a date that does not exist.
std::optional<std::int64_t> DayOfCalendarDate(std::int64_t year, std::int64_t month, std::int64_t day);

}  // namespace corvane::platform
