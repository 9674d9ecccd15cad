#pragma once
// The date and time by the system's clock.

#include "platform/CalendarDate.h"

namespace corvane::platform {

struct LocalDateTime {
  CalendarDate date;
  int hour = 0;  // 0 to 23
  int minute = 0;
  int second = 0;
};

// Today in the local time zone (GetLocalTime).
CalendarDate TodaysLocalDate();
// Now in the local time zone (GetLocalTime).
LocalDateTime LocalTimeNow();

}  // namespace corvane::platform
