/*
 * Wraps the thread's last error code and turns codes into text, falling back to the number when no
 * text is left.
 */
#include "platform/SystemErrors.h"

#include <windows.h>

namespace corvane::platform {

std::uint32_t LastError() { return ::GetLastError(); }

void SetLastError(std::uint32_t code) { ::SetLastError(code); }

std::string ErrorText(std::uint32_t code) {
  char buffer[512];
  // No arguments are passed, so placeholders such as %1 must stay unexpanded.
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                buffer, sizeof buffer, nullptr);
  // A failed call returns length 0, so the unfilled buffer is not read.
  std::string text(buffer, length);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  return text.empty() ? "System error " + std::to_string(code) + "." : text;
}

}  // namespace corvane::platform
