// The component tree's twelve pictures and the print button's, drawn here pixel by pixel so that
// the program carries no artwork of anyone else's.

#include <algorithm>
#include <cstdlib>

#include "platform/forms/ImageList.h"

namespace corvane::forms {
namespace {

constexpr int kSize = 16;
constexpr TColor kClear = TPicture::kTransparentColor;
constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kLightGrey = 0xC0C0C0;
constexpr TColor kBrown = 0x2A5F9C, kTape = 0x7FC8E8, kYellow = 0x4CD6F5, kPaleYellow = 0xA8EDFF;
// Colours are 0x00BBGGRR: kRed has D0 in its lowest byte, which is red, and 20 for both green and
// blue.
constexpr TColor kDarkYellow = 0x1690C0, kGreen = 0x2E9A2E, kRed = 0x2020D0, kBlue = 0xC87830;

// A square canvas that starts out transparent. Later shapes overwrite earlier ones, so the order
// of calls in the drawing functions decides what lies on top.
class Drawing {
 public:
  Drawing() : pixels_(kSize * kSize, kClear) {}

  // Both corners are included, and whatever falls outside the canvas is cut off. Fill(1, 4, 14,
  // 14) paints 14 columns and 11 rows.
  void Fill(int left, int top, int right, int bottom, TColor colour) {
    for (int y = std::max(top, 0); y <= std::min(bottom, kSize - 1); ++y)
      for (int x = std::max(left, 0); x <= std::min(right, kSize - 1); ++x) pixels_[y * kSize + x] = colour;
  }
  void Frame(int left, int top, int right, int bottom, TColor colour) {
    Fill(left, top, right, top, colour);
    Fill(left, bottom, right, bottom, colour);
    Fill(left, top, left, bottom, colour);
    Fill(right, top, right, bottom, colour);
  }
  // A straight line, two pixels thick when `thick`.
  void Line(int x0, int y0, int x1, int y1, TColor colour, bool thick = false) {
    // One step per pixel along the longer axis leaves no gaps. From (4, 8) to (6, 11) there are
    // three steps, and x runs 4, 4, 5, 6.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
      // Equal end points give no steps; the checks then avoid a division by zero and a single
      // point is drawn.
      const int x = x0 + (steps ? (x1 - x0) * i / steps : 0), y = y0 + (steps ? (y1 - y0) * i / steps : 0);
      Fill(x, y, x + (thick ? 1 : 0), y, colour);
    }
  }
  void Disc(int centreX, int centreY, int radius, TColor colour) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if ((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) <= radius * radius) Fill(x, y, x, y, colour);
  }
  std::shared_ptr<const TPicture> Picture() const { return TPicture::FromPixels(kSize, kSize, pixels_); }

 private:
  std::vector<TColor> pixels_;
};

Drawing Package() {
  Drawing d;
  d.Fill(1, 4, 14, 14, kBrown);
  d.Frame(1, 4, 14, 14, kBlack);
  d.Fill(2, 2, 13, 4, kTape);
  d.Frame(1, 1, 14, 4, kBlack);
  // Painted last, so the tape runs across the black edges.
  d.Fill(7, 1, 8, 14, kTape);
  return d;
}

Drawing Folder(bool open) {
  Drawing d;
  d.Fill(1, 3, 6, 4, kDarkYellow);
  d.Fill(1, 4, 14, 13, kYellow);
  d.Frame(1, 4, 14, 13, kDarkYellow);
  if (open) {
    // The front shifts one pixel to the left halfway down: rows 8 to 10 span x 3 to 15, rows 11 to
    // 13 span 2 to 14.
    for (int row = 0; row < 6; ++row) d.Fill(3 - row / 3, 8 + row, 15 - row / 3, 8 + row, kPaleYellow);
    d.Line(3, 7, 15, 7, kDarkYellow);
  }
  return d;
}

Drawing Document() {
  Drawing d;
  d.Fill(3, 1, 12, 14, kWhite);
  d.Frame(3, 1, 12, 14, kGrey);
  // Makes the sheet's corner transparent again; the diagonal line after it closes the outline.
  d.Fill(10, 1, 12, 3, kClear);
  d.Line(9, 1, 12, 4, kGrey);
  for (int y = 5; y <= 12; y += 2) d.Fill(5, y, 10, y, kLightGrey);
  return d;
}

Drawing Shortcut() {
  Drawing d;
  d.Fill(1, 1, 14, 14, kWhite);
  d.Frame(1, 1, 14, 14, kBlack);
  d.Line(4, 11, 10, 5, kBlack, true);
  // The two bars meet at the upper right and form the arrow's head.
  d.Fill(7, 4, 11, 5, kBlack);
  d.Fill(10, 4, 11, 8, kBlack);
  return d;
}

Drawing Globe() {
  Drawing d = Document();
  // Covers the lower left of the page, from x 1 to 11 and y 5 to 15.
  d.Disc(6, 10, 5, kBlue);
  d.Fill(4, 7, 6, 9, kGreen);
  d.Fill(6, 11, 8, 13, kGreen);
  return d;
}

Drawing GreyBox() {
  Drawing d;
  d.Fill(2, 2, 13, 13, kLightGrey);
  d.Frame(2, 2, 13, 13, kGrey);
  return d;
}

// Takes its drawing by value, so the tick can go on an empty canvas or on a box.
Drawing Tick(Drawing d, TColor colour) {
  d.Line(4, 8, 6, 11, colour, true);
  d.Line(6, 11, 11, 4, colour, true);
  return d;
}

Drawing Cross() {
  Drawing d;
  d.Line(3, 3, 12, 12, kRed, true);
  d.Line(12, 3, 3, 12, kRed, true);
  return d;
}

// A sheet coming out of a grey printer with a green light.
Drawing Printer() {
  Drawing d;
  d.Fill(4, 1, 11, 6, kWhite);
  d.Frame(4, 1, 11, 6, kGrey);
  d.Fill(1, 6, 14, 11, kLightGrey);
  d.Frame(1, 6, 14, 11, kBlack);
  d.Fill(12, 8, 12, 8, kGreen);
  // Drawn after the printer's body, so the sheet covers its lower edge.
  d.Fill(4, 10, 11, 14, kWhite);
  d.Frame(4, 10, 11, 14, kGrey);
  d.Fill(6, 12, 9, 12, kBlack);
  return d;
}

std::shared_ptr<const TImageList> ListOf(const std::vector<Drawing>& drawings) {
  auto list = std::make_shared<TImageList>(kSize, kSize);
  for (const Drawing& drawing : drawings) list->Add(drawing.Picture());
  return list;
}

}  // namespace

std::shared_ptr<const TImageList> ComponentImages() {
  // A picture's place here is its index, from 0 for the package to 5 for the globe, so reordering
  // changes what an index means.
  return ListOf({Package(), Folder(false), Folder(true), Document(), Shortcut(), Globe()});
}

std::shared_ptr<const TPicture> PrinterPicture() { return Printer().Picture(); }

std::shared_ptr<const TImageList> CheckStateImages() {
  // Place 0 is a filler, because TTreeView::RowOf makes room for a state image only when the index
  // is above 0.
  return ListOf({Drawing(), Drawing(), Tick(Drawing(), kGreen), GreyBox(), Tick(GreyBox(), kGrey), Cross()});
}

}  // namespace corvane::forms
