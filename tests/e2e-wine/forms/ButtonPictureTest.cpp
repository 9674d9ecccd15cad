// A button with a picture shows it in the middle of its face, the picture's transparent colour
// in the face colour, and a picture set after the button has its window replaces the caption.

#include <gtest/gtest.h>

#include <map>

#include "platform/forms/Forms.h"
#include "platform/forms/ImageList.h"

#include <windows.h>

#include "ScreenPixels.h"

namespace corvane::forms {
namespace {

HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }

// How many pixels of each colour the button shows in its middle 16 × 16.
std::map<COLORREF, int> MiddleColours(const TButton& button) {
  UpdateWindow(WindowOf(button));
  const ScreenPixels shown = CaptureClientArea(WindowOf(button));
  std::map<COLORREF, int> colours;
  const int left = (shown.width - 16) / 2, top = (shown.height - 16) / 2;
  for (int y = top; y < top + 16; ++y)
    for (int x = left; x < left + 16; ++x) ++colours[shown.At(x, y)];
  return colours;
}

TEST(ButtonPicture, ThePrinterShowsOnTheFaceColourBeforeAndAfterTheWindowExists) {
  TForm form("TFormButtons");
  form.SetClientSize(200, 60);
  TButton& before = form.Add<TButton>("BtnBefore");
  before.SetBounds(10, 10, 43, 29);
  before.SetPicture(PrinterPicture());
  TButton& after = form.Add<TButton>("BtnAfter");
  after.SetBounds(70, 10, 43, 29);
  after.SetCaption("Print");
  form.Show();
  after.SetPicture(PrinterPicture());
  Application().ProcessMessages();

  const COLORREF green = 0x2E9A2E, magenta = TPicture::kTransparentColor, face = ColorToRGB(clBtnFace);
  for (const TButton* button : {&before, &after}) {
    SCOPED_TRACE(button->Name());
    const std::map<COLORREF, int> colours = MiddleColours(*button);
    EXPECT_EQ(colours.count(green), 1u) << "the printer's light";
    EXPECT_EQ(colours.count(magenta), 0u);
    EXPECT_GT(colours.count(face) ? colours.at(face) : 0, 40) << "around the printer";
  }
}

}  // namespace
}  // namespace corvane::forms
