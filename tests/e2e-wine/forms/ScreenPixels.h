#pragma once
// What the screen shows of a window's client area, read back as pixels, so that tests can look
// at what was really drawn (ink of a text, a background showing through).

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane::forms {

struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row by row from the top

  COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // One past the rightmost column of the rectangle with a pixel far from the ground colour;
  // nullopt for none.
  std::optional<int> InkEnd(int left, int top, int width, int height, COLORREF ground) const;
  // Writes the pixels as a 24-bit BMP file, for a look after the run.
  void Save(const std::string& path) const;
};

// The client area of the window as the screen shows it now.
ScreenPixels CaptureClientArea(HWND window);

// The text drawn alone in the font, black on white, as the screen would show it.
ScreenPixels DrawnText(const std::string& text, HFONT font);
// How far the rasteriser moves on over the text, trailing blanks included: where the ink of a
// letter after it begins, less where that letter's ink begins alone.
int DrawnAdvance(const std::string& text, HFONT font);

}  // namespace corvane::forms
