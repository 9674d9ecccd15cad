/*
 * Answers questions about the running system: its directories, version and code page, the
 * program's own path, and dates and times as text. The path queries each wrap one Windows call for
 * FilledText. The date and time texts go through one conversion to SYSTEMTIME and one formatter.
 * No answer is cached here.
 */
#include "platform/System.h"

#include <windows.h>

#include "platform/CalendarDate.h"
#include "platform/win32/FilledText.h"

namespace corvane::platform {
namespace {

OSVERSIONINFOA VersionInfo() {
  OSVERSIONINFOA info{};
  // GetVersionExA tells from this size which structure it was given, and fails if it is not set.
  info.dwOSVersionInfoSize = sizeof info;
  // After a failure the fields are zero, so IsNtPlatform gives false and WindowsMajorVersion gives
  // 0.
  if (!GetVersionExA(&info)) info = {};
  return info;
}

// The system's text for a SYSTEMTIME: GetDateFormatA or GetTimeFormatA with its flags.
template <class Format>
std::string FormattedTime(Format format, DWORD flags, const SYSTEMTIME& time) {
  // With no buffer the call returns the size needed, including the terminating null.
  int size = format(LOCALE_USER_DEFAULT, flags, &time, nullptr, nullptr, 0);
  if (size <= 0) return "";
  std::string text(static_cast<std::size_t>(size), '\0');
  size = format(LOCALE_USER_DEFAULT, flags, &time, nullptr, text.data(), size);
  // The count includes the null: "1/2/2024" returns 9 and is cut to 8 characters. A failed second
  // call leaves an empty text.
  text.resize(size > 0 ? static_cast<std::size_t>(size) - 1 : 0);
  return text;
}

SYSTEMTIME SystemTimeOf(const LocalDateTime& moment) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(moment.date.year);
  time.wMonth = static_cast<WORD>(moment.date.month);
  time.wDayOfWeek = static_cast<WORD>(moment.date.dayOfWeek);
  time.wDay = static_cast<WORD>(moment.date.day);
  time.wHour = static_cast<WORD>(moment.hour);
  time.wMinute = static_cast<WORD>(moment.minute);
  time.wSecond = static_cast<WORD>(moment.second);
  return time;
}

}  // namespace

std::string WindowsDirectory() {
  return FilledText([](char* buffer, DWORD size) { return GetWindowsDirectoryA(buffer, size); });
}

std::string SystemDirectory() {
  return FilledText([](char* buffer, DWORD size) { return GetSystemDirectoryA(buffer, size); });
}

bool IsNtPlatform() { return VersionInfo().dwPlatformId == VER_PLATFORM_WIN32_NT; }

std::uint32_t WindowsMajorVersion() { return VersionInfo().dwMajorVersion; }

bool IsFarEastSystem() { return GetSystemMetrics(SM_DBCSENABLED) != 0; }

bool IsLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != 0; }

std::string OwnExecutablePath() {
  return FilledText([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); });
}

// "" for a day the system cannot format (a year outside SYSTEMTIME's range).
std::string LongDateString(std::int32_t days) {
  const CalendarDate date = CalendarDateOfDay(days);
  // This must come before SystemTimeOf, which narrows the year to 16 bits: 67560 would turn into
  // 2024.
  if (date.year < 1601 || date.year > 30827) return "";
  return FormattedTime(GetDateFormatA, DATE_LONGDATE, SystemTimeOf({date}));
}

std::string ShortDateString(const LocalDateTime& moment) {
  return FormattedTime(GetDateFormatA, DATE_SHORTDATE, SystemTimeOf(moment));
}

std::string ShortTimeString(const LocalDateTime& moment) {
  return FormattedTime(GetTimeFormatA, TIME_NOSECONDS, SystemTimeOf(moment));
}

// Copies the texts from argv[0] on, so the first element is normally the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace corvane::platform
