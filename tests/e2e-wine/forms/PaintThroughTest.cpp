// The form's paint hook on the screen: transparent labels and images let what it painted show
// through, an opaque label covers it with its own colour.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fixtures/IconFile.h"
#include "platform/forms/Forms.h"

#include <windows.h>

#include "ScreenPixels.h"

namespace corvane::forms {
namespace {

HWND WindowOf(const TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }

TEST(PaintThrough, TransparentControlsShowTheFormsPainting) {
  constexpr TColor kBand = 0x0000C0;  // dark red
  TForm form("TFormPaintThrough");
  form.SetClientSize(300, 120);
  form.OnPaint = [](TCanvas& canvas) {
    canvas.FillRect({0, 0, 300, 120}, clBtnFace);
    canvas.FillRect({0, 0, 300, 60}, kBand);
  };
  TLabel& transparent = form.Add<TLabel>("LabelTransparent");
  transparent.SetTransparent(true);
  transparent.SetBounds(10, 10, 0, 0);
  transparent.SetCaption("Quillwort");
  TLabel& opaque = form.Add<TLabel>("LabelOpaque");
  opaque.SetBounds(150, 10, 0, 0);
  opaque.SetCaption("Quillwort");
  TImage& icon = form.Add<TImage>("ImageIconTop");
  icon.SetTransparent(true);
  icon.SetBounds(100, 20, 32, 32);
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  const std::string iconPath = std::string(folder) + "corvane-paint-through.ico";
  std::ofstream(iconPath, std::ios::binary) << fixtures::IconFileBytes();
  icon.SetPicture(TIcon::LoadFromFile(iconPath));
  form.Show();
  Application().ProcessMessages();
  UpdateWindow(WindowOf(form));
  const ScreenPixels screen = CaptureClientArea(WindowOf(form));
  screen.Save(std::string(folder) + "corvane-paint-through.bmp");

  const COLORREF band = ColorToRGB(kBand);
  // Below the text's baseline, where no letter of "Quillwort" has ink.
  const int belowText = transparent.Top() + transparent.Height() - 1;
  EXPECT_EQ(screen.At(transparent.Left() + 1, belowText), band) << "the transparent label";
  EXPECT_EQ(screen.At(opaque.Left() + 1, belowText), ColorToRGB(clBtnFace)) << "the opaque label";
  EXPECT_EQ(screen.At(icon.Left() + 1, icon.Top() + 1), band) << "the icon's transparent corner";
  EXPECT_EQ(screen.At(icon.Left() + 15, icon.Top() + 15), RGB(255, 128, 0)) << "the icon's orange disc";
}

}  // namespace
}  // namespace corvane::forms
