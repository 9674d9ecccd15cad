// The thread's message queue: posting, the loops that empty it, and the dialog keys that plain
// windows (unlike dialogs) do not get from the system.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::backend {
namespace {

using win32::FormOf;
using win32::PeerOf;

bool IsPushButton(HWND window) {
  if (!PeerOf(window)) return false;
  char className[16];
  if (!GetClassNameA(window, className, sizeof className) || lstrcmpiA(className, "Button") != 0) return false;
  LONG_PTR type = GetWindowLongPtrA(window, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// The first visible, enabled button that `role` picks (Default for Enter, Cancel for Esc).
HWND ButtonFor(const TForm& form, bool (TButton::*role)() const) {
  for (const auto& control : form.Controls()) {
    if (control->Kind() != ControlKind::Button || !control->Visible() || !control->Enabled()) continue;
    if ((static_cast<const TButton&>(*control).*role)()) return reinterpret_cast<HWND>(control->Handle());
  }
  return nullptr;
}

// Enter presses the focused button, else the form's default button.
bool PressButtonForEnter(const TForm& form, HWND focused) {
  HWND button = IsPushButton(focused) ? focused : ButtonFor(form, &TButton::Default);
  if (!button) return false;
  SendMessageA(button, BM_CLICK, 0, 0);
  return true;
}

// Esc presses the form's cancel button.
bool PressButtonForEscape(const TForm& form) {
  HWND button = ButtonFor(form, &TButton::Cancel);
  if (!button) return false;
  SendMessageA(button, BM_CLICK, 0, 0);
  return true;
}

bool MoveFocusForTab(HWND formWindow, HWND focused) {
  bool backwards = GetKeyState(VK_SHIFT) < 0;
  HWND next = GetNextDlgTabItem(formWindow, focused == formWindow ? nullptr : focused, backwards);
  if (next) SetFocus(next);
  return true;
}

bool HandleDialogKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  HWND formWindow = GetAncestor(msg.hwnd, GA_ROOT);
  TForm* form = FormOf(formWindow);
  if (!form) return false;
  switch (msg.wParam) {
    case VK_TAB:
      return MoveFocusForTab(formWindow, msg.hwnd);
    case VK_RETURN:
      return PressButtonForEnter(*form, msg.hwnd);
    case VK_ESCAPE:
      return PressButtonForEscape(*form);
    default:
      return false;
  }
}

void Dispatch(const MSG& msg) {
  if (HandleDialogKey(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

}  // namespace

void PostFormMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  // A form that was never shown still gets its messages, through a hidden window (as a VCL
  // form's handle is created on demand).
  PostMessageA(win32::FormWindow(form), message, wParam, lParam);
}

void RunMessageLoop(TApplication& application) {
  // Without the main form's window no input can ever arrive.
  TForm* mainForm = application.MainForm();
  if (!mainForm || !mainForm->Handle()) return;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
}

void ProcessPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Leave the quit request for the message loop that is waiting further out.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Dispatch(msg);
  }
}

void QuitMessageLoop() { PostQuitMessage(0); }

}  // namespace corvane::forms::backend
