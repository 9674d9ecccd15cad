#pragma once
// What keeps the launcher from placing or starting the runtime, as the user is told it.

#include <windows.h>

#include <string>

namespace corvane::launcher {

struct TLaunchError {
  std::wstring text;
};

// The system's text for an error code, without its line break.
std::wstring SystemErrorText(DWORD code);

// `what` followed by the system's text for the last error.
[[noreturn]] void FailWithLastError(const std::wstring& what);

}  // namespace corvane::launcher
