#pragma once
// Message boxes. On Windows MessageBoxA; on the host each box is written to the machine's
// dialogs.log and answered from its answers file, a terminal, or the default button.

#include <cstdint>
#include <string>

namespace corvane::platform {

using WindowHandle = std::uintptr_t;  // an HWND; 0 for none

// MessageBox type bits, with their Windows values.
enum MessageBoxType : std::uint32_t {
  mbOk = 0x0,
  mbOkCancel = 0x1,
  mbYesNoCancel = 0x3,
  mbYesNo = 0x4,
  mbIconError = 0x10,
  mbIconQuestion = 0x20,
  mbIconWarning = 0x30,
  mbIconInformation = 0x40,
  mbDefButton2 = 0x100,
  mbDefButton3 = 0x200,
};

// MessageBox results, with their Windows values.
enum DialogResult : int {
  idOk = 1,
  idCancel = 2,
  idYes = 6,
  idNo = 7,
};

// Shows a modal box; a null caption leaves the system's default caption ("Error").
int ShowMessageBox(WindowHandle owner, const std::string& text, const char* caption, std::uint32_t type);

}  // namespace corvane::platform
