// The simulated machine keeps the clock and time zone of the Linux system it runs on.

#include "platform/Clock.h"

#include <ctime>

namespace corvane::platform {

LocalDateTime LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday},
          local.tm_hour,
          local.tm_min,
          local.tm_sec};
}

CalendarDate TodaysLocalDate() { return LocalTimeNow().date; }

}  // namespace corvane::platform
