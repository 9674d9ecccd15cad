#pragma once
// The primary screen: its size and its colour depth.

namespace corvane::platform {

struct ScreenMetrics {
  int width = 0;   // pixels
  int height = 0;  // pixels
  int bitsPerPixel = 0;
};

// Asked anew at every call, since the user may change the display mode while the program runs.
// On the host, the [screen] section of machine.ini.
ScreenMetrics PrimaryScreen();

}  // namespace corvane::platform
