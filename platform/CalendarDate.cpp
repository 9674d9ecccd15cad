#include "platform/CalendarDate.h"

namespace corvane::platform {
namespace {

constexpr std::int64_t kDayZeroFrom1970 = -25569;  // 30 December 1899 counted from 1 January 1970
constexpr std::int64_t kDaysPerEra = 146097;    // 400 Gregorian years

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

std::int64_t FloorModulo(std::int64_t value, std::int64_t divisor) {
  return value - FloorDivide(value, divisor) * divisor;
}

}  // namespace

// The calendar of eras of 400 years that start on 1 March (H. Hinnant's civil_from_days), so
// that the leap day ends each year.
CalendarDate CalendarDateOfDay(std::int64_t days) {
  const std::int64_t fromEpoch = days + kDayZeroFrom1970;
  const std::int64_t shifted = fromEpoch + 719468;  // counted from 1 March of year 0
  const std::int64_t era = FloorDivide(shifted, kDaysPerEra);
  const std::int64_t dayOfEra = FloorModulo(shifted, kDaysPerEra);
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  CalendarDate date;
  date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
  date.dayOfWeek = static_cast<int>(FloorModulo(fromEpoch + 4, 7));  // 1 January 1970 was a Thursday
  return date;
}

// The inverse of the above (days_from_civil); a day past its month's end is refused by going back.
std::optional<std::int64_t> DayOfCalendarDate(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const std::int64_t marchYear = month <= 2 ? year - 1 : year;
  const std::int64_t era = FloorDivide(marchYear, 400);
  const std::int64_t yearOfEra = marchYear - era * 400;
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const std::int64_t days = era * kDaysPerEra + dayOfEra - 719468 - kDayZeroFrom1970;
  if (CalendarDateOfDay(days).day != day) return std::nullopt;
  return days;
}

}  // namespace corvane::platform
