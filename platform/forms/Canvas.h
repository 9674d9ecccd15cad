#pragma once
// What a form's paint hook draws with: filled rectangles (gradient bands), pictures and text.
// On Windows the window's device context; headless a record of every call, for tests.

#include <string>

#include "platform/forms/Font.h"

namespace corvane::forms {

class TPicture;

struct TRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const TRect&) const = default;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;
  // Fills the rectangle without an outline.
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  // The picture at its own size; a transparent one leaves its transparent colour unpainted.
  virtual void Draw(int x, int y, const TPicture& picture) = 0;
  // Text with its top left corner at (x, y), in the font's colour, over what is beneath it.
  virtual void TextOut(int x, int y, const std::string& text, const TFont& font) = 0;
};

}  // namespace corvane::forms
