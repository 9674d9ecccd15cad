#pragma once
// The date by the system's clock.

#include "platform/CalendarDate.h"

namespace corvane::platform {

// Today in the local time zone (GetLocalTime).
CalendarDate TodaysLocalDate();

}  // namespace corvane::platform
