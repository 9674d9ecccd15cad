/*
 * Shows a Windows message box, waits for the answer and returns the identifier of the chosen
 * button.
 */
#include "platform/Dialogs.h"

#include <windows.h>

namespace corvane::platform {

int ShowMessageBox(WindowHandle owner, const std::string& text, const char* caption, std::uint32_t type) {
  return MessageBoxA(reinterpret_cast<HWND>(owner), text.c_str(), caption, type);
}

}  // namespace corvane::platform
