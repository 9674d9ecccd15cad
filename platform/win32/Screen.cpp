/*
 * Reports the primary screen's size in pixels and its colour depth in bits, 0 when no screen
 * context is available.
 */
#include "platform/Screen.h"

#include <windows.h>

namespace corvane::platform {

ScreenMetrics PrimaryScreen() {
  HDC screen = GetDC(nullptr);
  const int bits = screen ? GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), bits};
}

}  // namespace corvane::platform
