#include "platform/System.h"

#include <windows.h>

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

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace corvane::platform
