/*
 * Checks TodaysLocalDate against the C library's local time. The expected date is taken both
 * before and after the tested call, and a match with either one passes.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/Clock.h"

namespace corvane::platform {
namespace {

CalendarDate RuntimeLibraryToday() {
  const std::time_t now = std::time(nullptr);
  // Copied at once, because localtime returns a pointer to storage that later calls may overwrite.
  const std::tm local = *std::localtime(&now);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024. The weekday counts
  // from Sunday as 0, which `dayOfWeek` has to match.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

bool SameDay(const CalendarDate& a, const CalendarDate& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.dayOfWeek == b.dayOfWeek;
}

TEST(ClockContract, TodayIsTheLocalDateOfTheRuntimeLibrary) {
  const CalendarDate before = RuntimeLibraryToday();
  const CalendarDate today = TodaysLocalDate();
  const CalendarDate after = RuntimeLibraryToday();
  // Midnight may pass between the calls.
  EXPECT_TRUE(SameDay(today, before) || SameDay(today, after))
      << today.year << "-" << today.month << "-" << today.day << " (" << today.dayOfWeek << ") against "
      << before.year << "-" << before.month << "-" << before.day << " (" << before.dayOfWeek << ")";
}

}  // namespace
}  // namespace corvane::platform
