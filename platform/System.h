#pragma once
// Facts about the running system and the program itself.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace corvane::platform {

// GetWindowsDirectory / GetSystemDirectory; "" when the call fails.
std::string WindowsDirectory();
std::string SystemDirectory();
// The NT family (as opposed to Windows 9x).
bool IsNtPlatform();
// The major version number (10 for Windows 10).
std::uint32_t WindowsMajorVersion();
// Double-byte character support (a Far East locale).
bool IsFarEastSystem();
// The byte starts a double-byte character in the system's ANSI code page.
bool IsLeadByte(unsigned char byte);
// The runtime's own executable, as a Windows path.
std::string OwnExecutablePath();

// The day (days since 30 December 1899) in the system's long date format. On the host always
// English, e.g. "Tuesday, 1 December 2026" (docs/machine.md, "Dates").
std::string LongDateString(std::int32_t days);
// The moment's date in the system's short date format and its time in the short time format
// (hours and minutes). On the host "15/03/2024" and "14:05" (docs/machine.md, "Dates").
std::string ShortDateString(const LocalDateTime& moment);
std::string ShortTimeString(const LocalDateTime& moment);

// The program's arguments, argument 0 first. On the host a Linux path in argument 1 is given as
// the Windows path under which the simulated machine sees it.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace corvane::platform
