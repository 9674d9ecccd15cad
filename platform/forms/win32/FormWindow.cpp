// Each form is a top-level window whose window class is named after the form; its window
// procedure routes what the user does to the form and its controls.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

// Turns a form of the model into a top-level window and feeds that window's messages back to the
// model. FormWindow creates the window on demand and passes the form's address along;
// FormWindowProc stores it in the window's user data at WM_NCCREATE, and FormOf reads it back for
// later messages. Messages about a control go on to its WindowPeer, the others to the form or the
// default procedure. Realize needs the window before the controls' peers, and Unrealize lets the
// peers go before it destroys the window.
struct FrameStyle {
  DWORD style;
  DWORD exStyle;
};

// bsSingle: a fixed single border with system menu and minimise button; bsDialog: a fixed
// dialog frame with a system menu; bsNone: no frame at all.
FrameStyle FrameOf(const TForm& form) {
  switch (form.BorderStyle()) {
    case bsDialog:
      return {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME};
    case bsNone:
      return {WS_POPUP, 0};
    case bsSingle:
      break;
  }
  return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0};
}

LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void RegisterFormClass(const std::string& name) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // A class name can be registered only once per module, so a second form of the same name shares
  // the class already there.
  if (GetClassInfoExA(instance, name.c_str(), &windowClass)) return;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = FormWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A system colour is given in place of a brush as its index plus one, which keeps index 0 apart
  // from a null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name.c_str();
  RegisterClassExA(&windowClass);
}

// The window rectangle: the bounds given, else one for the form's client size, centred on the
// screen.
RECT WindowRect(const TForm& form) {
  if (form.HasScreenBounds()) {
    const TRect bounds = form.ScreenBounds();
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
  }
  RECT rect{0, 0, form.ClientWidth(), form.ClientHeight()};
  // The frame is added around the client area, so left and top turn negative. With 3 pixels at the
  // sides and bottom and 26 at the top, 400 by 300 becomes (-3, -26, 403, 303), a window of 406 by
  // 329; on a 1920 by 1080 screen it is placed at 757, 375.
  AdjustWindowRectEx(&rect, FrameOf(form).style, FALSE, FrameOf(form).exStyle);
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

void ControlNotified(WPARAM wParam, LPARAM lParam) {
  WindowPeer* peer = PeerOf(reinterpret_cast<HWND>(lParam));
  if (!peer) return;
  // BN_CLICKED and STN_CLICKED are both 0, so a click on a static with SS_NOTIFY arrives here just
  // as a button's does.
  if (HIWORD(wParam) == BN_CLICKED)
    peer->Clicked();
  else
    peer->Commanded(HIWORD(wParam));
}

// The canvas of a paint: the window's device context.
class WindowCanvas : public TCanvas {
 public:
  explicit WindowCanvas(HDC dc) : dc_(dc) {}
  void FillRect(const TRect& rect, TColor color) override {
    HBRUSH brush = CreateSolidBrush(ColourRef(color));
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    ::FillRect(dc_, &area, brush);
    DeleteObject(brush);
  }
  void Draw(int x, int y, const TPicture& picture) override { DrawPicture(dc_, x, y, picture, true); }
  void TextOut(int x, int y, const std::string& text, const TFont& font) override {
    // The device context outlives this call, so its former font is put back at the end.
    HGDIOBJ previous = SelectObject(dc_, FontHandle(font));
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, ColourRef(font.Color));
    ::TextOutA(dc_, x, y, text.c_str(), static_cast<int>(text.size()));
    SelectObject(dc_, previous);
  }

 private:
  HDC dc_;
};

void PaintForm(HWND window, TForm& form) {
  PAINTSTRUCT paint;
  // BeginPaint validates the update region; without it the system would keep sending WM_PAINT.
  HDC dc = BeginPaint(window, &paint);
  // The canvas borrows the device context, which is valid only until EndPaint, so the form must
  // not keep the canvas.
  WindowCanvas canvas(dc);
  form.Paint(canvas);
  EndPaint(window, &paint);
}

LRESULT ControlColour(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowPeer* peer = PeerOf(reinterpret_cast<HWND>(lParam));
  if (!peer) return DefWindowProcA(window, message, wParam, lParam);
  // The system paints the control's background with the returned brush after this call and does
  // not delete it, so the brush must stay alive and remains the peer's concern.
  return reinterpret_cast<LRESULT>(peer->PrepareColours(reinterpret_cast<HDC>(wParam)));
}

// A return means that the message is dealt with; a break passes it on to the default procedure, or
// to HandleMessage from WM_USER upwards.
LRESULT FormMessage(TForm* form, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      ControlNotified(wParam, lParam);
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      WindowPeer* peer = PeerOf(header.hwndFrom);
      return peer ? peer->Notified(header) : 0;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (WindowPeer* peer = PeerOf(item.hwndItem)) peer->DrawItem(item);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return ControlColour(window, message, wParam, lParam);
    case WM_ERASEBKGND:
      return TRUE;  // the paint fills the whole form
    case WM_PAINT:
      PaintForm(window, *form);
      return 0;
    case WM_SYSCOMMAND:
      // A command the form does not use must reach the default procedure, which carries out
      // moving, minimising and closing.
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
        form->Activate();
        // The handler may have handed the activation on to another window.
        if (GetActiveWindow() != window) return 0;
        backend::FocusActiveControl(*form);
        // The default procedure would set the focus to the form window itself, so it is skipped
        // once a child has the focus.
        if (IsChild(window, GetFocus())) return 0;
      }
      break;
    case WM_CLOSE:
      // The default procedure would destroy the window at once; here the form decides what closing
      // means.
      form->Close();
      return 0;
    case WM_NCDESTROY:
      // This is the last message a window gets. With the pointer cleared, FormOf gives null and
      // nothing can reach the form through this window any more.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
  }
  // Messages from WM_USER upwards, such as those sent through PostFormMessage, are the form's
  // alone and never see the default procedure.
  if (message >= WM_USER) {
    form->HandleMessage(message, wParam, lParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// No C++ exception may unwind through the system's code that called the procedure: what
// escapes the model is shown by the application's exception handler, and the message counts as
// handled.
LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  TForm* form = FormOf(window);
  // Some messages, WM_GETMINMAXINFO among them, arrive before WM_NCCREATE, when no form is stored
  // yet.
  if (!form) return DefWindowProcA(window, message, wParam, lParam);
  LRESULT result = 0;
  Application().HandleEvent([&] { result = FormMessage(form, window, message, wParam, lParam); });
  return result;
}

HWND WindowOf(const TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }

}  // namespace

TForm* FormOf(HWND window) {
  // User data is read as a form only if the window runs this procedure, since other windows may
  // keep something else there. A null window also gives null.
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) != FormWindowProc) return nullptr;
  return reinterpret_cast<TForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

HWND FormWindow(TForm& form) {
  if (form.Handle()) return WindowOf(form);
  RegisterFormClass(form.Name());
  RECT rect = WindowRect(form);
  const FrameStyle frame = FrameOf(form);
  // The owner's window must exist first, so this call works its way up the chain of owners and
  // creates those still lacking.
  HWND owner = form.OwnerForm() ? FormWindow(*form.OwnerForm()) : nullptr;
  HWND window = CreateWindowExA(frame.exStyle, form.Name().c_str(), form.Caption().c_str(), frame.style, rect.left,
                                rect.top, rect.right - rect.left, rect.bottom - rect.top, owner, nullptr,
                                GetModuleHandleA(nullptr), &form);
  // Set before the calls below, which find the window through the form's handle.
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
  // Controls that already have a peer keep it, so a form can be realized again after controls were
  // added.
  for (const auto& control : form.Controls())
    if (!control->Peer()) control->SetPeer(control->CreatePeer());
  ShowWindow(window, SW_SHOWNORMAL);
  // This has to follow ShowWindow: until the form is visible its controls do not count as visible
  // either, and none would get the focus.
  FocusActiveControl(form);
  UpdateWindow(window);
}

void FocusActiveControl(TForm& form) {
  const TControl* control = form.ActiveControl();
  HWND window = control ? reinterpret_cast<HWND>(control->Handle()) : nullptr;
  if (window && window != GetFocus() && IsWindowVisible(window) && IsWindowEnabled(window)) SetFocus(window);
}

void RealizeControl(TForm&, TControl& control) { control.SetPeer(control.CreatePeer()); }

void Unrealize(TForm& form) {
  if (!form.Handle()) return;
  // DestroyWindow takes the child windows with it, so the peers are let go while theirs still
  // exist.
  for (const auto& control : form.Controls()) control->SetPeer(nullptr);
  DestroyWindow(WindowOf(form));
  form.SetHandle(0);
}

TSize WindowSize(const TForm& form) {
  RECT rect = WindowRect(form);
  // The computed rectangle only serves a form without a window; otherwise the real one replaces
  // it.
  if (form.Handle()) GetWindowRect(WindowOf(form), &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void ActivateForm(TForm& form) {
  HWND window = WindowOf(form);
  SetForegroundWindow(window);
  SetActiveWindow(window);
}

void SetFormCaption(TForm& form) { SetWindowTextA(WindowOf(form), form.Caption().c_str()); }

void SetFormIcon(TForm& form) {
  // Without an icon both handles are zero, which takes away any icon set earlier.
  IconHandles handles = form.Icon() ? form.Icon()->Handles() : IconHandles{};
  SendMessageA(WindowOf(form), WM_SETICON, ICON_BIG, static_cast<LPARAM>(handles.largeIcon));
  SendMessageA(WindowOf(form), WM_SETICON, ICON_SMALL, static_cast<LPARAM>(handles.smallIcon));
}

void AppendSystemMenuItem(TForm& form, const TSystemMenuItem& item) {
  // FALSE gives the window's own copy of the menu to change; TRUE would reset it and lose the
  // items added before.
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
