/*
 * Reads the local wall-clock time from Windows; the date alone comes from the same kind of
 * reading.
 */
#include "platform/Clock.h"

#include <windows.h>

namespace corvane::platform {

LocalDateTime LocalTimeNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {{now.wYear, now.wMonth, now.wDay, now.wDayOfWeek}, now.wHour, now.wMinute, now.wSecond};
}

CalendarDate TodaysLocalDate() { return LocalTimeNow().date; }

}  // namespace corvane::platform
