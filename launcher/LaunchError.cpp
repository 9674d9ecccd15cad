/*
 * Turns Win32 error codes into message text and throws it as the TLaunchError that the launcher's
 * entry point shows in a message box.
 */
#include "launcher/LaunchError.h"

namespace corvane::launcher {

std::wstring SystemErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(buffer, length) : L"Error " + std::to_wstring(code) + L".";
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
  return text;
}

void FailWithLastError(const std::wstring& what) {
  // Read before any string is built, since an allocation may change the thread's last error.
  const DWORD code = GetLastError();
  throw TLaunchError{what + L"\r\n\r\n" + SystemErrorText(code)};
}

}  // namespace corvane::launcher
