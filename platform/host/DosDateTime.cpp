// The machine's local time is UTC, so local and universal FileTimes are the same.

#include "platform/DosDateTime.h"

#include <chrono>

#include "platform/DosDateTimeFields.h"

namespace corvane::platform {

namespace {

using namespace std::chrono;

// 1 January 1601, where FileTime counts from, as seconds before the Unix epoch.
constexpr seconds kFileTimeEpoch{11644473600};
using FileTimeUnits = duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace

// Adds the day and the clock time up in seconds since 1601, then converts to units of 100
// nanoseconds. 1 January 1980, 00:00, is 315532800 seconds after the Unix epoch, so 11960006400
// after 1601, which gives 119600064000000000.
std::optional<FileTime> LocalDosDateTimeToFileTime(std::uint32_t dosDateTime) {
  const DosDateTimeFields fields = DecodeDosDateTime(dosDateTime);
  // The check must come first: the calendar conversion does not refuse a bad day but turns 30
  // February into a day in March.
  if (!fields.IsValid()) return std::nullopt;
  const year_month_day calendarDay{year{fields.year}, month{static_cast<unsigned>(fields.month)},
                                   day{static_cast<unsigned>(fields.day)}};
  const seconds sinceEpoch = sys_days{calendarDay}.time_since_epoch() + hours{fields.hour} + minutes{fields.minute} +
                             seconds{fields.second} + kFileTimeEpoch;
  return static_cast<FileTime>(duration_cast<FileTimeUnits>(sinceEpoch).count());
}

std::optional<std::uint32_t> FileTimeToLocalDosDateTime(FileTime time) {
  // The fraction of a second is dropped here.
  const seconds sinceEpoch = duration_cast<seconds>(FileTimeUnits{static_cast<std::int64_t>(time)}) - kFileTimeEpoch;
  const sys_seconds moment{sinceEpoch};
  // floor, not a truncating cast, because moments before 1970 are negative: one hour before the
  // epoch must give 31 December 1969 and 23:00, not 1 January and minus one hour.
  const sys_days dayStart = floor<days>(moment);
  const year_month_day calendarDay{dayStart};
  const hh_mm_ss clock{moment - dayStart};
  const DosDateTimeFields fields{static_cast<int>(calendarDay.year()),
                                 static_cast<int>(static_cast<unsigned>(calendarDay.month())),
                                 static_cast<int>(static_cast<unsigned>(calendarDay.day())),
                                 static_cast<int>(clock.hours().count()),
                                 static_cast<int>(clock.minutes().count()),
                                 static_cast<int>(clock.seconds().count())};
  // Other years have no DOS form, so they must be refused before the encoding.
  if (fields.year < DosDateTimeFields::kFirstYear || fields.year > DosDateTimeFields::kLastYear) return std::nullopt;
  return EncodeDosDateTime(fields);
}

}  // namespace corvane::platform
