#include "platform/System.h"

#include <windows.h>

#include "platform/CalendarDate.h"
#include "platform/win32/FilledText.h"

namespace corvane::platform {
namespace {

OSVERSIONINFOA VersionInfo() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(&info)) info = {};
  return info;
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
  CalendarDate date = CalendarDateOfDay(days);
  if (date.year < 1601 || date.year > 30827) return "";
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date.year);
  time.wMonth = static_cast<WORD>(date.month);
  time.wDayOfWeek = static_cast<WORD>(date.dayOfWeek);
  time.wDay = static_cast<WORD>(date.day);
  int size = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &time, nullptr, nullptr, 0);
  if (size <= 0) return "";
  std::string text(static_cast<std::size_t>(size), '\0');
  size = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &time, nullptr, text.data(), size);
  text.resize(size > 0 ? static_cast<std::size_t>(size) - 1 : 0);
  return text;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace corvane::platform
