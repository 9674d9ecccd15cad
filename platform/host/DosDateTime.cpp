// The machine's local time is UTC, so local and universal FileTimes are the same.

#include "platform/DosDateTime.h"

#include <chrono>

namespace corvane::platform {

namespace {

using namespace std::chrono;

// 1 January 1601, where FileTime counts from, as seconds before the Unix epoch.
constexpr seconds kFileTimeEpoch{11644473600};
using FileTimeUnits = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr int kFirstDosYear = 1980;
constexpr int kLastDosYear = kFirstDosYear + 127;

}  // namespace

std::optional<FileTime> LocalDosDateTimeToFileTime(std::uint32_t dosDateTime) {
  const unsigned date = dosDateTime >> 16;
  const unsigned time = dosDateTime & 0xFFFF;
  const year_month_day calendarDay{year{kFirstDosYear + static_cast<int>(date >> 9)}, month{(date >> 5) & 0xF},
                                   day{date & 0x1F}};
  const hours hour{time >> 11};
  const minutes minute{(time >> 5) & 0x3F};
  const seconds second{(time & 0x1F) * 2};
  if (!calendarDay.ok() || hour >= days{1} || minute >= hours{1} || second >= minutes{1}) return std::nullopt;
  const seconds sinceEpoch = sys_days{calendarDay}.time_since_epoch() + hour + minute + second + kFileTimeEpoch;
  return static_cast<FileTime>(duration_cast<FileTimeUnits>(sinceEpoch).count());
}

std::optional<std::uint32_t> FileTimeToLocalDosDateTime(FileTime time) {
  const seconds sinceEpoch = duration_cast<seconds>(FileTimeUnits{static_cast<std::int64_t>(time)}) - kFileTimeEpoch;
  const sys_seconds moment{sinceEpoch};
  const sys_days dayStart = floor<days>(moment);
  const year_month_day calendarDay{dayStart};
  const hh_mm_ss clock{moment - dayStart};
  const int yearNumber = static_cast<int>(calendarDay.year());
  if (yearNumber < kFirstDosYear || yearNumber > kLastDosYear) return std::nullopt;
  const auto date = static_cast<std::uint32_t>(((yearNumber - kFirstDosYear) << 9) |
                                               (static_cast<unsigned>(calendarDay.month()) << 5) |
                                               static_cast<unsigned>(calendarDay.day()));
  const auto dayTime = static_cast<std::uint32_t>((clock.hours().count() << 11) | (clock.minutes().count() << 5) |
                                                  (clock.seconds().count() / 2));
  return (date << 16) | dayTime;
}

}  // namespace corvane::platform
