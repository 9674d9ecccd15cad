// The application's title lives on a hidden top-level window of class "TApplication", as on the
// application window of a VCL program, where tools that look for it find it.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::backend {
namespace {

constexpr const char* kApplicationClass = "TApplication";

HWND CreateApplicationWindow(const std::string& title) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kApplicationClass;
  RegisterClassExA(&windowClass);
  return CreateWindowExA(0, kApplicationClass, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                         0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

}  // namespace

void SetApplicationTitle(const std::string& title) {
  static HWND window = CreateApplicationWindow(title);
  SetWindowTextA(window, title.c_str());
}

}  // namespace corvane::forms::backend
