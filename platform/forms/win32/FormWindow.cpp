// Each form is a top-level window whose window class is named after the form; its window
// procedure routes what the user does to the form and its controls.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

// A fixed single border with system menu and minimise button.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void RegisterFormClass(const std::string& name) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (GetClassInfoExA(instance, name.c_str(), &windowClass)) return;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = FormWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name.c_str();
  RegisterClassExA(&windowClass);
}

// The window rectangle for the form's client size, centred on the screen.
RECT CentredWindowRect(const TForm& form) {
  RECT rect{0, 0, form.ClientWidth(), form.ClientHeight()};
  AdjustWindowRectEx(&rect, kFormStyle, FALSE, 0);
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

void ControlNotified(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) != BN_CLICKED) return;
  if (WindowPeer* peer = PeerOf(reinterpret_cast<HWND>(lParam))) peer->Clicked();
}

LRESULT ControlColour(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowPeer* peer = PeerOf(reinterpret_cast<HWND>(lParam));
  if (!peer) return DefWindowProcA(window, message, wParam, lParam);
  return reinterpret_cast<LRESULT>(peer->PrepareColours(reinterpret_cast<HDC>(wParam)));
}

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  TForm* form = FormOf(window);
  if (!form) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND:
      ControlNotified(wParam, lParam);
      return 0;
    case WM_CTLCOLORSTATIC:
      return ControlColour(window, message, wParam, lParam);
    case WM_SYSCOMMAND:
      if (form->SystemCommand(static_cast<std::uint32_t>(wParam))) return 0;
      break;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      FollowMouse(window, message, lParam);
      break;
    case WM_ACTIVATE:
      // As a dialog does, an activated form hands the focus to its active control rather than
      // taking it itself.
      if (LOWORD(wParam) != WA_INACTIVE) {
        backend::FocusActiveControl(*form);
        if (IsChild(window, GetFocus())) return 0;
      }
      break;
    case WM_CLOSE:
      form->Close();
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
  }
  if (message >= WM_USER) {
    form->HandleMessage(message, wParam, lParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND WindowOf(const TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }

}  // namespace

TForm* FormOf(HWND window) {
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) != FormWindowProc) return nullptr;
  return reinterpret_cast<TForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

HWND FormWindow(TForm& form) {
  if (form.Handle()) return WindowOf(form);
  RegisterFormClass(form.Name());
  RECT rect = CentredWindowRect(form);
  HWND window = CreateWindowExA(0, form.Name().c_str(), form.Caption().c_str(), kFormStyle, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                GetModuleHandleA(nullptr), &form);
  form.SetHandle(reinterpret_cast<platform::WindowHandle>(window));
  // Each new window gets what the model keeps for it.
  backend::SetFormIcon(form);
  for (const TSystemMenuItem& item : form.SystemMenuItems()) backend::AppendSystemMenuItem(form, item);
  return window;
}

}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

using namespace win32;

void Realize(TForm& form) {
  HWND window = FormWindow(form);
  for (const auto& control : form.Controls())
    if (!control->Peer()) control->SetPeer(CreatePeer(*control, window));
  ShowWindow(window, SW_SHOWNORMAL);
  FocusActiveControl(form);
  UpdateWindow(window);
}

void FocusActiveControl(TForm& form) {
  const TControl* control = form.ActiveControl();
  HWND window = control ? reinterpret_cast<HWND>(control->Handle()) : nullptr;
  if (window && window != GetFocus() && IsWindowVisible(window) && IsWindowEnabled(window)) SetFocus(window);
}

void RealizeControl(TForm& form, TControl& control) { control.SetPeer(CreatePeer(control, FormWindow(form))); }

void Unrealize(TForm& form) {
  if (!form.Handle()) return;
  for (const auto& control : form.Controls()) control->SetPeer(nullptr);
  DestroyWindow(WindowOf(form));
  form.SetHandle(0);
}

void SetFormCaption(TForm& form) { SetWindowTextA(WindowOf(form), form.Caption().c_str()); }

void SetFormIcon(TForm& form) {
  IconHandles handles = form.Icon() ? form.Icon()->Handles() : IconHandles{};
  SendMessageA(WindowOf(form), WM_SETICON, ICON_BIG, static_cast<LPARAM>(handles.largeIcon));
  SendMessageA(WindowOf(form), WM_SETICON, ICON_SMALL, static_cast<LPARAM>(handles.smallIcon));
}

void AppendSystemMenuItem(TForm& form, const TSystemMenuItem& item) {
  HMENU menu = GetSystemMenu(WindowOf(form), FALSE);
  if (item.command == 0)
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  else
    AppendMenuA(menu, MF_STRING, item.command, item.caption.c_str());
}

void RepaintForm(TForm& form) {
  RedrawWindow(WindowOf(form), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

}  // namespace corvane::forms::backend
