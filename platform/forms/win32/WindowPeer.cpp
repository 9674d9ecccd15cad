#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

HFONT CreateControlFont() {
  HDC screen = GetDC(nullptr);
  int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HFONT ControlFont() {
  static HFONT font = CreateControlFont();
  return font;
}

DWORD StateStyle(const TControl& control) {
  return (control.Visible() ? WS_VISIBLE : 0) | (control.Enabled() ? 0 : WS_DISABLED);
}

}  // namespace

WindowPeer::WindowPeer(TControl& control, HWND parent, const char* windowClass, DWORD style)
    : control_(control),
      window_(CreateWindowExA(0, windowClass, control.Caption().c_str(),
                              WS_CHILD | WS_CLIPSIBLINGS | StateStyle(control) | style, control.Left(),
                              control.Top(), control.Width(), control.Height(), parent, nullptr,
                              GetModuleHandleA(nullptr), nullptr)),
      nameAtom_(GlobalAddAtomA(control.Name().c_str())) {
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetPropA(window_, kControlNameProperty, reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(nameAtom_)));
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
}

WindowPeer::~WindowPeer() {
  RemovePropA(window_, kControlNameProperty);
  GlobalDeleteAtom(nameAtom_);
  DestroyWindow(window_);
}

void WindowPeer::Changed(Change what) {
  switch (what) {
    case Change::Bounds:
      RepaintBackground();
      MoveWindow(window_, control_.Left(), control_.Top(), control_.Width(), control_.Height(), TRUE);
      break;
    case Change::Visible:
      ShowWindow(window_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case Change::Enabled:
      EnableWindow(window_, control_.Enabled());
      break;
    case Change::Caption:
      SetWindowTextA(window_, control_.Caption().c_str());
      RepaintBackground();
      break;
    case Change::Hint:
      break;
    case Change::Style:
      StyleChanged();
      break;
  }
}

// A control that does not paint its background (a transparent label) leaves its old text on the
// form unless the form repaints the area beneath it.
void WindowPeer::RepaintBackground() {
  HWND parent = GetParent(window_);
  RECT area;
  GetWindowRect(window_, &area);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
  RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

WindowPeer* PeerOf(HWND window) {
  if (!GetPropA(window, kControlNameProperty)) return nullptr;
  return reinterpret_cast<WindowPeer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

}  // namespace corvane::forms::win32
