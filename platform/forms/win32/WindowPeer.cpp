/*
 * Gives a control its child window and carries changes between the two. The constructor puts
 * ControlWindowProc in front of the window class's procedure; messages then pass through Message,
 * which lets Observe inform the model, offers them to Answer and leaves the rest to the class.
 * Changes of the model arrive at Changed and are applied to the window. PeerOf ties the two
 * together: the name property marks a window as a peer's, and the window's user data holds the
 * pointer.
 */
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

// These styles count only for creation; later changes of visibility and enabling go through
// Changed.
DWORD StateStyle(const TControl& control) {
  return (control.Visible() ? WS_VISIBLE : 0) | (control.Enabled() ? 0 : WS_DISABLED) |
         (control.TabStop() ? WS_TABSTOP : 0);
}

LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowPeer* peer = PeerOf(window);
  // The low word is the hit-test code, so the hand appears over the client area but not over a
  // scroll bar or border. Returning TRUE stops the class from setting its own cursor.
  if (peer && message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT && peer->Control().Cursor() == crHandPoint) {
    ::SetCursor(LoadCursorA(nullptr, IDC_HAND));
    return TRUE;
  }
  // There is no peer yet between the installation of this procedure and the setting of the
  // property in the constructor.
  return peer ? peer->Message(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

// Called for presses only; the default therefore stands for the left button, single or double
// click.
TMouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

}  // namespace

// Members are initialised in the order of their declaration, and classProcedure_ needs window_, so
// window_ must stay declared before it. Messages sent during CreateWindowExA reach the class
// alone.
WindowPeer::WindowPeer(TControl& control, const char* windowClass, DWORD style, DWORD exStyle)
    : control_(control),
      window_(CreateWindowExA(exStyle, windowClass, control.Caption().c_str(),
                              WS_CHILD | WS_CLIPSIBLINGS | StateStyle(control) | style, control.Left(),
                              control.Top(), control.Width(), control.Height(), FormWindow(control.Owner()),
                              nullptr, GetModuleHandleA(nullptr), nullptr)),
      nameAtom_(GlobalAddAtomA(control.Name().c_str())),
      classProcedure_(reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlWindowProc)))) {
  // The pointer goes in before the property, because the property tells PeerOf that the pointer
  // may be read.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetPropA(window_, kControlNameProperty, reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(nameAtom_)));
  // This message already runs through Message, but virtual calls still end in WindowPeer, as the
  // derived peer is not built yet.
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(control.Font())), FALSE);
  TakePlaceAmongSiblings();
}

WindowPeer::~WindowPeer() {
  // The class's procedure comes back first, so that the messages DestroyWindow sends do not reach
  // a peer half taken down. Removing the property makes PeerOf return null, which Message relies
  // on to notice the destruction.
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure_));
  RemovePropA(window_, kControlNameProperty);
  // Global atoms are counted, so another control of the same name keeps its own hold on the atom.
  GlobalDeleteAtom(nameAtom_);
  DestroyWindow(window_);
  if (brush_) DeleteObject(brush_);
}

void WindowPeer::Changed(Change what) {
  switch (what) {
    case Change::Bounds:
      // Must precede the move: it marks the old area, which can no longer be read from the window
      // afterwards.
      RepaintBackground();
      MoveWindow(window_, control_.Left(), control_.Top(), control_.Width(), control_.Height(), TRUE);
      break;
    case Change::Visible:
      // SW_SHOWNA shows the window without activating it.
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
    case Change::Font:
      // The colour is no part of the font object; it is applied when the control paints.
      SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(control_.Font())), FALSE);
      RepaintBackground();
      InvalidateRect(window_, nullptr, TRUE);
      break;
    case Change::Picture:
      PictureChanged();
      break;
    case Change::Color:
      InvalidateRect(window_, nullptr, TRUE);
      break;
    // Nothing to do for windows in general; peers with contents, such as RichEditPeer, handle this
    // themselves.
    case Change::Items:
      break;
  }
}

HBRUSH WindowPeer::PrepareColours(HDC dc) {
  SetTextColor(dc, ColourRef(control_.Font().Color));
  if (Transparent()) {
    SetBkMode(dc, TRANSPARENT);
    // The null brush paints nothing, and the transparent mode keeps the text from filling the
    // cells behind its letters.
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  SetBkColor(dc, ColourRef(control_.Color()));
  return BackgroundBrush();
}

HBRUSH WindowPeer::BackgroundBrush() {
  const COLORREF colour = ColourRef(control_.Color());
  // The test for null matters because brushColour_ starts at 0, which is black: a black control
  // would otherwise never get a brush. The peer owns the result, so callers must not delete it.
  if (!brush_ || colour != brushColour_) {
    if (brush_) DeleteObject(brush_);
    brush_ = CreateSolidBrush(colour);
    brushColour_ = colour;
  }
  return brush_;
}

LRESULT WindowPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  // The model's handlers may destroy this peer; the class's procedure still gets the message.
  HWND window = window_;
  WNDPROC classProcedure = classProcedure_;
  Application().HandleEvent([&] { Observe(message, wParam, lParam); });
  // If a handler destroyed the peer, PeerOf no longer returns it and the virtual Answer is not
  // called on a dead object. From here on only the local copies are used.
  if (LRESULT result = 0; PeerOf(window) == this && Answer(message, wParam, lParam, result)) return result;
  return CallWindowProcA(classProcedure, window, message, wParam, lParam);
}

void WindowPeer::Observe(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  switch (message) {
    case WM_SETFOCUS:
      // Where the user or the system puts the focus, the form takes it back to on activation.
      control_.Owner().SetActiveControl(&control_);
      break;

    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      FollowMouse(window, message, lParam);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      // The capture is taken before the model hears of the press, since a handler may destroy the
      // peer.
      if (CapturesMouse()) SetCapture(window);
      control_.MousePressed(ButtonOf(message), CurrentShiftState(), MousePoint(lParam).x, MousePoint(lParam).y);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // Released only when this window holds it, as ReleaseCapture would otherwise take it from
      // another window.
      if (CapturesMouse() && GetCapture() == window) ReleaseCapture();
      control_.MouseUp(MousePoint(lParam).x, MousePoint(lParam).y);
      break;
    case WM_KEYUP:
      control_.KeyReleased(static_cast<TKey>(wParam), CurrentShiftState());
      break;
  }
}

void WindowPeer::RepaintBackground() {
  HWND parent = GetParent(window_);
  RECT area;
  GetWindowRect(window_, &area);
  // Converts the rectangle, as two points, from screen to parent coordinates: with the parent's
  // client area at (100, 200), a corner at (110, 220) becomes (10, 20).
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
  RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The system adds a child window at the bottom of its siblings. Labels and images lie beneath
// every windowed control, as the toolkit's graphic controls do, and each of the two keeps the
// order its controls were made in: a windowed control goes directly beneath the lowest windowed
// sibling, a label or image stays at the bottom.
void WindowPeer::JoinGraphicLayer() {
  // The mark makes TakePlaceAmongSiblings pass over this window when later controls look for their
  // place.
  graphic_ = true;
  SetWindowPos(window_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void WindowPeer::TakePlaceAmongSiblings() {
  // Climbs from the bottom to the first sibling that is neither this window nor graphic and goes
  // directly beneath it. From top to bottom, A, B, Label, New becomes A, B, New, Label. A sibling
  // without a peer counts as windowed.
  for (HWND sibling = GetWindow(window_, GW_HWNDLAST); sibling; sibling = GetWindow(sibling, GW_HWNDPREV)) {
    const WindowPeer* peer = PeerOf(sibling);
    if (sibling == window_ || (peer && peer->graphic_)) continue;
    SetWindowPos(window_, sibling, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return;
  }
  // With no windowed sibling, the top is the place above all labels and images.
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

WindowPeer* PeerOf(HWND window) {
  // The user data of other windows may hold anything, so it is read only where the property is
  // present.
  if (!GetPropA(window, kControlNameProperty)) return nullptr;
  return reinterpret_cast<WindowPeer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

WindowPeer* PeerAround(HWND window) {
  // Windows without a peer inside a control lead up to that control's peer. A form window ends the
  // climb with null, also when it is the starting point.
  for (; window && !FormOf(window); window = GetParent(window))
    if (WindowPeer* peer = PeerOf(window)) return peer;
  return nullptr;
}

TShiftState CurrentShiftState() {
  // A negative value means the key is down; the toggle bit does not make it negative. The state is
  // that of the message being handled, not of the keyboard at this instant.
  return (GetKeyState(VK_SHIFT) < 0 ? ssShift : 0) | (GetKeyState(VK_CONTROL) < 0 ? ssCtrl : 0) |
         (GetKeyState(VK_MENU) < 0 ? ssAlt : 0);
}

}  // namespace corvane::forms::win32
