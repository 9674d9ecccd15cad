/*
 * Restarts Windows, first enabling the privilege that the NT family demands for it. When that
 * fails, RestartWindows returns without restarting or reporting anything.
 */
#include "platform/Restart.h"

#include <windows.h>

#include "platform/Errors.h"
#include "platform/SystemErrors.h"

namespace corvane::platform {
namespace {

// Tells NT systems from Windows 95 and its successors, which have no privileges to enable.
bool IsNtFamily() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// Enables SeShutdownPrivilege alone, keeping the others as they are.
bool EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  // AdjustTokenPrivileges succeeds even when the account lacks the privilege; only the last error
  // then shows it, so it is read before CloseHandle.
  const bool enabled = LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
                       AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
                       GetLastError() == ERROR_SUCCESS;
  CloseHandle(token);
  return enabled;
}

}  // namespace

void RestartWindows() {
  if (IsNtFamily() && !EnableShutdownPrivilege()) return;
  ExitWindowsEx(EWX_REBOOT, 0);
}

// Always raises the error for a call that is not implemented.
void CarryOutPendingRenames() { throw Exception(ErrorText(errCallNotImplemented)); }

}  // namespace corvane::platform
