/*
 * Paints a vertical run of colour as horizontal bands and gives controls the colour of the band
 * behind them. Painting and tinting use the same band height, outer window size and end colours,
 * so a change to one side alone would make tinted controls stand out.
 */
#include "wizard/Gradient.h"

#include <cstdint>

#include "platform/Screen.h"

namespace corvane {
namespace {

// 15- and 16-bit modes show the bands smoothly enough; palette modes do not.
constexpr int kFewestGradientBits = 15;

// With 10 bands from 200 to 100, band 3 gives (200 * 7 + 100 * 3) / 10 = 170, and the last, band
// 9, gives 110: the bottom value itself is not reached.
std::uint32_t BandChannel(forms::TColor top, forms::TColor bottom, int shift, int bands, int band) {
  const std::int64_t from = (top >> shift) & 0xFF;
  const std::int64_t to = (bottom >> shift) & 0xFF;
  // Truncating division; a band below the last extrapolates and wraps, as 8-bit channels do.
  const std::int64_t value = (from * (bands - band) + to * band) / bands;
  return static_cast<std::uint32_t>(value & 0xFF) << shift;
}

}  // namespace

forms::TColor BandColour(forms::TColor top, forms::TColor bottom, int bands, int band) {
  return BandChannel(top, bottom, 0, bands, band) | BandChannel(top, bottom, 8, bands, band) |
         BandChannel(top, bottom, 16, bands, band);
}

void PaintGradient(forms::TCanvas& canvas, forms::TSize windowSize, forms::TColor top, forms::TColor bottom) {
  const int bands = windowSize.cy / kGradientBandHeight;
  for (int band = 0; band < bands; ++band)
    canvas.FillRect({0, band * kGradientBandHeight, windowSize.cx, (band + 1) * kGradientBandHeight},
                    BandColour(top, bottom, bands, band));
}

bool TWindowGradient::Shown() const { return enabled_ && platform::PrimaryScreen().bitsPerPixel >= kFewestGradientBits; }

void TWindowGradient::Paint(forms::TCanvas& canvas) const {
  if (!Shown()) {
    canvas.FillRect({0, 0, window_.ClientWidth(), window_.ClientHeight()}, window_.Color());
    return;
  }
  // The button colours are system colour names, which must be resolved before their channels can
  // be mixed.
  PaintGradient(canvas, window_.WindowSize(), forms::ColorToRGB(forms::clBtnHighlight),
                forms::ColorToRGB(forms::clBtnShadow));
}

void TWindowGradient::TintControl(forms::TControl& control) const {
  const int bands = window_.WindowSize().cy / kGradientBandHeight;
  // Without a single band BandColour would divide by zero.
  if (!Shown() || bands == 0) return;
  // A control at top 100 and 17 high has its centre at 108, so it takes band 27.
  const int band = (control.Top() + control.Height() / 2) / kGradientBandHeight;
  control.SetColor(BandColour(forms::ColorToRGB(forms::clBtnHighlight), forms::ColorToRGB(forms::clBtnShadow), bands, band));
}

}  // namespace corvane
