// The host's long date format: English, weekday, day, month and year.

#include <gtest/gtest.h>

#include "platform/System.h"

namespace corvane::platform {
namespace {

TEST(LongDateString, CountsDaysFrom30December1899) {
  struct Case {
    std::int32_t days;
    const char* text;
  } cases[] = {
      {0, "Saturday, 30 December 1899"},
      {1, "Sunday, 31 December 1899"},
      {-1, "Friday, 29 December 1899"},
      {60, "Wednesday, 28 February 1900"},  // 1900 has no leap day
      {61, "Thursday, 1 March 1900"},
      {36585, "Tuesday, 29 February 2000"},
      {46357, "Tuesday, 1 December 2026"},
      {-36522, "Wednesday, 1 January 1800"},
      {2958465, "Friday, 31 December 9999"},
  };
  for (const Case& c : cases) EXPECT_EQ(LongDateString(c.days), c.text) << c.days;
}

}  // namespace
}  // namespace corvane::platform
