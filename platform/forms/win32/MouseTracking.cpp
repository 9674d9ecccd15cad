// Which control is under the mouse: worked out from where the pointer is rather than from the
// window a message came to, since a window holding the capture gets the moves outside it too,
// and a disabled control's moves go to its form.

#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

TControl* ControlAt(POINT point) {
  HWND window = WindowFromPoint(point);
  if (window && FormOf(window)) {
    ScreenToClient(window, &point);
    window = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
  }
  WindowPeer* peer = window ? PeerOf(window) : nullptr;
  return peer ? &peer->Control() : nullptr;
}

// A move says where it happened; a leave does not, so the pointer's position is asked.
POINT MousePosition(HWND window, UINT message, LPARAM lParam) {
  POINT point{};
  if (message == WM_MOUSEMOVE) {
    point = MousePoint(lParam);
    ClientToScreen(window, &point);
  } else {
    GetCursorPos(&point);
  }
  return point;
}

}  // namespace

void FollowMouse(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
    TrackMouseEvent(&track);
  }
  Application().SetControlUnderMouse(ControlAt(MousePosition(window, message, lParam)));
}

}  // namespace corvane::forms::win32
