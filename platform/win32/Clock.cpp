#include "platform/Clock.h"

#include <windows.h>

namespace corvane::platform {

CalendarDate TodaysLocalDate() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wDayOfWeek};
}

}  // namespace corvane::platform
