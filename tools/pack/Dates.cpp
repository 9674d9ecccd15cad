/*
 * Turns dates into the package's two integer forms. Release dates become a day count by
 * subtracting kDayZero from a calendar date, with ValidDate rejecting dates that do not exist; DOS
 * date-times are checked and packed by the platform functions. The text parsers return nothing on
 * bad input, while DosDateTimeOfFile throws when the file's time cannot be read and clamps a year
 * that DOS cannot hold.
 */
#include "tools/pack/Dates.h"

#include <chrono>
#include <ctime>
#include <regex>
#include <string>

#include "platform/DosDateTimeFields.h"
#include "platform/Errors.h"

namespace corvane {

namespace {

using namespace std::chrono;

// Counted from here, 1900-01-01 is day 2 and 2000-01-01 is day 36526.
constexpr sys_days kDayZero = sys_days(year(1899) / December / 30);

// Digits in the right places are not enough: 2023-02-29 matches the pattern but fails ok().
std::optional<year_month_day> ValidDate(int y, int m, int d) {
  year_month_day date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace

std::optional<std::int32_t> ParseReleaseDate(std::string_view text) {
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2}))");
  std::cmatch match;
  // The pattern has to match the whole text, so a trailing space is refused, and stoi below gets
  // nothing but two or four digits.
  if (!std::regex_match(text.begin(), text.end(), match, pattern)) return std::nullopt;
  auto date = ValidDate(std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]));
  if (!date || sys_days(*date) < kDayZero) return std::nullopt;
  return static_cast<std::int32_t>((sys_days(*date) - kDayZero).count());
}

std::int32_t Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  auto date = ValidDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return static_cast<std::int32_t>((sys_days(*date) - kDayZero).count());
}

std::optional<std::uint32_t> ParseDosDateTime(std::string_view text) {
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2}))");
  std::cmatch match;
  if (!std::regex_match(text.begin(), text.end(), match, pattern)) return std::nullopt;
  const platform::DosDateTimeFields time{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                                         std::stoi(match[4]), std::stoi(match[5]), std::stoi(match[6])};
  if (!time.IsValid()) return std::nullopt;
  return platform::EncodeDosDateTime(time);
}

std::uint32_t DosDateTimeOfFile(const std::filesystem::path& path) {
  std::error_code error;
  auto written = std::filesystem::last_write_time(path, error);
  if (error) throw Exception("cannot read the time of " + path.string() + ": " + error.message());
  std::time_t seconds = system_clock::to_time_t(file_clock::to_sys(written));
  std::tm local{};
  localtime_r(&seconds, &local);
  using platform::DosDateTimeFields;
  const DosDateTimeFields fields = platform::FromCalendarTime(local);
  // Years outside the range go to its nearest end. The upper end stops at second 58 because DOS
  // keeps seconds in steps of two.
  if (fields.year < DosDateTimeFields::kFirstYear)
    return platform::EncodeDosDateTime({DosDateTimeFields::kFirstYear, 1, 1, 0, 0, 0});
  if (fields.year > DosDateTimeFields::kLastYear)
    return platform::EncodeDosDateTime({DosDateTimeFields::kLastYear, 12, 31, 23, 59, 58});
  return platform::EncodeDosDateTime(fields);
}

}  // namespace corvane
