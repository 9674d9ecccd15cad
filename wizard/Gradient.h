#pragma once
// The bands of colour that the wizard window and the background window paint themselves with,
// and the tint that puts a checkbox on the band behind it.

#include "platform/forms/Forms.h"

namespace corvane {

// Each band is four pixel rows high.
inline constexpr int kGradientBandHeight = 4;

// Band `band` (0 at the top) of `bands` from `top` to `bottom` (both 0x00BBGGRR): each 8-bit
// channel is (top × (bands − band) + bottom × band) ÷ bands, truncated and kept to its low 8 bits.
// `bands` must be positive.
forms::TColor BandColour(forms::TColor top, forms::TColor bottom, int bands, int band);

// Fills the bands for a window of this outer size, in client coordinates from the top left, each
// across the whole outer width: the client area shows only the bands above its bottom edge. A
// window lower than one band gets none.
void PaintGradient(forms::TCanvas& canvas, forms::TSize windowSize, forms::TColor top, forms::TColor bottom);

// The wizard window's gradient, from the system's button highlight colour at the top to its
// button shadow colour, both read at every use so that a change of the colour scheme shows at the
// next paint. It shows only when the package asks for it and the screen has more than 14 bits per
// pixel: with fewer the bands would dither or collapse into a few palette colours.
class TWindowGradient {
 public:
  // `enabled` is the header's flag, which the window reads after it is built.
  TWindowGradient(const forms::TForm& window, const bool& enabled) : window_(window), enabled_(enabled) {}

  bool Shown() const;
  // The window's paint hook: the bands, or the window filled with its plain colour.
  void Paint(forms::TCanvas& canvas) const;
  // The control takes the colour of the band behind its vertical centre, so that it looks
  // painted on the gradient; it keeps its colour while the gradient is not shown.
  void TintControl(forms::TControl& control) const;

 private:
  const forms::TForm& window_;
  const bool& enabled_;
};

}  // namespace corvane
