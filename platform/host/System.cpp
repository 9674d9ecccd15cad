/*
 * Answers questions about the system from the current machine's configuration, and formats dates
 * and times in fixed English forms. The configuration is consulted at each call, so the answers
 * follow the current machine. Program arguments are also adapted here, so that a Linux path can be
 * given for the package.
 */
#include "platform/System.h"

#include <array>
#include <cstdio>

#include "platform/CalendarDate.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"

namespace corvane::platform {

using host::CurrentMachine;

std::string WindowsDirectory() { return CurrentMachine().Config().windowsDir; }

std::string SystemDirectory() { return CurrentMachine().Config().systemDir; }

bool IsNtPlatform() { return CurrentMachine().Config().nt; }

std::uint32_t WindowsMajorVersion() { return CurrentMachine().Config().MajorVersion(); }

bool IsFarEastSystem() { return CurrentMachine().Config().farEast; }

bool IsLeadByte(unsigned char byte) {
  // Code page 1252 has no double-byte characters; a Far East machine uses Shift-JIS (932).
  if (!IsFarEastSystem()) return false;
  // The gap from 0xA0 to 0xDF holds Shift-JIS's single-byte characters, such as half-width
  // katakana: 0x83 starts a pair, 0xB1 does not.
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string OwnExecutablePath() { return CurrentMachine().Config().self; }

std::string LongDateString(std::int32_t days) {
  static constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
  static constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",
                                                              "May",     "June",     "July",      "August",
                                                              "September", "October", "November", "December"};
  CalendarDate date = CalendarDateOfDay(days);
  // Days of the week count from 0 for Sunday but months from 1, hence the subtraction: weekday 0,
  // day 7, month 3, year 2021 gives "Sunday, 7 March 2021".
  return std::string(kDayNames[date.dayOfWeek]) + ", " + std::to_string(date.day) + " " +
         kMonthNames[date.month - 1] + " " + std::to_string(date.year);
}

std::string ShortDateString(const LocalDateTime& moment) {
  char text[32];
  // The day comes before the month, so 7 March 2021 is "07/03/2021".
  std::snprintf(text, sizeof text, "%02d/%02d/%04lld", moment.date.day, moment.date.month,
                static_cast<long long>(moment.date.year));
  return text;
}

std::string ShortTimeString(const LocalDateTime& moment) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", moment.hour, moment.minute);
  return text;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  // The first entry is the program's own name; the package, if given, is the second.
  if (arguments.size() < 2 || arguments[1].empty()) return arguments;
  const std::string& package = arguments[1];
  // A drive letter's colon or a leading double backslash marks a Windows path, which is kept;
  // "/tmp/a.msi" has neither and is converted.
  const bool windowsPath = (package.size() >= 2 && package[1] == ':') || package.rfind("\\\\", 0) == 0;
  if (!windowsPath) arguments[1] = host::WindowsPathOfLinux(CurrentMachine(), package);
  return arguments;
}

}  // namespace corvane::platform
