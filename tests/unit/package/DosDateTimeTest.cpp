#include "platform/DosDateTimeFields.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace corvane::platform {
namespace {

TEST(DosDateTime, DecodesTheFieldsAndEncodesThemBack) {
  const DosDateTimeFields time = DecodeDosDateTime(0x586F4BC5);
  EXPECT_EQ((std::vector<int>{time.year, time.month, time.day, time.hour, time.minute, time.second}),
            (std::vector<int>{2024, 3, 15, 9, 30, 10}));
  EXPECT_TRUE(time.IsValid());
  EXPECT_EQ(EncodeDosDateTime(time), 0x586F4BC5u);
  EXPECT_EQ(EncodeDosDateTime({2107, 12, 31, 23, 59, 59}), 0xFF9FBF7Du);  // an odd second rounds down
}

TEST(DosDateTime, BitsThatNameNoDayOrTimeAreInvalid) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"month 0", 0x58010000}, {"day 0", 0x58200000},     {"30 February", 0x585E0000},    {"month 13", 0x59A10000},
      {"hour 24", 0x5821C000}, {"minute 60", 0x58210780}, {"all bits clear", 0x00000000},
  };
  for (const auto& [name, value] : cases) EXPECT_FALSE(DecodeDosDateTime(value).IsValid()) << name;
}

TEST(DosDateTime, ACalendarTimeCountsYearsFrom1900AndMonthsFrom0) {
  const std::tm time = ToCalendarTime(DecodeDosDateTime(0x586F4BC5));
  EXPECT_EQ((std::vector<int>{time.tm_year, time.tm_mon, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec,
                              time.tm_isdst}),
            (std::vector<int>{124, 2, 15, 9, 30, 10, 0}));
  EXPECT_EQ(EncodeDosDateTime(FromCalendarTime(time)), 0x586F4BC5u);
}

}  // namespace
}  // namespace corvane::platform
