// What the screen really shows of labels: an auto-sized label is as wide as its text is drawn,
// and its ink is where the same text drawn alone puts it, in the package fonts the tests use, for
// labels laid out as the welcome screen lays them out (transparent, the form's font given after
// the labels were added). Leaves corvane-label-ink.bmp in the temporary folder for a look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

#include <windows.h>

#include "ScreenPixels.h"

namespace corvane::forms {
namespace {

HWND WindowOf(const TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }

// A GDI font made here from the record, apart from the layer's own.
HFONT CreateFontFrom(const TFont& font) {
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return CreateFontA(-MulDiv(font.Size, pixelsPerInch, 72), 0, 0, 0, (font.Style & fsBold) ? FW_BOLD : FW_NORMAL,
                     (font.Style & fsItalic) != 0, FALSE, FALSE, font.Charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
}

TEST(LabelInk, AutoSizedLabelsAreAsWideAsTheirTextIsDrawn) {
  const TFont fonts[] = {
      {.Name = "Tahoma", .Size = 8},
      {.Name = "Tahoma", .Size = 10, .Style = fsBold},
      {.Name = "MS Sans Serif", .Size = 8},
      {.Name = "Tahoma", .Size = 8, .Color = clBlue, .Style = fsUnderline},
  };
  const std::string text = "Quillwort Notes 1.2 installs on your computer";
  constexpr int kRowHeight = 40;
  TForm form("TFormInk");
  form.SetClientSize(511, kRowHeight * static_cast<int>(std::size(fonts)));
  std::vector<TLabel*> labels;
  for (std::size_t row = 0; row < std::size(fonts); ++row) {
    TLabel& label = form.Add<TLabel>();
    label.SetTransparent(true);
    label.SetShowAccelChar(false);
    label.SetBounds(7, 7 + kRowHeight * static_cast<int>(row), 0, 0);
    label.SetCaption(text);
    labels.push_back(&label);
  }
  // As the welcome screen does: the package's font comes once the labels exist; the others
  // have fonts of their own.
  form.SetFont(fonts[0]);
  for (std::size_t row = 1; row < std::size(fonts); ++row) labels[row]->SetFont(fonts[row]);
  form.Show();
  Application().ProcessMessages();
  UpdateWindow(WindowOf(form));
  const ScreenPixels screen = CaptureClientArea(WindowOf(form));
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  screen.Save(std::string(folder) + "corvane-label-ink.bmp");

  for (std::size_t row = 0; row < std::size(fonts); ++row) {
    const TLabel& label = *labels[row];
    SCOPED_TRACE(fonts[row].Name + " " + std::to_string(fonts[row].Size) + (fonts[row].Style ? " styled" : ""));
    HFONT font = CreateFontFrom(fonts[row]);
    EXPECT_EQ(label.Width(), DrawnAdvance(text, font));
    // Beyond the window as well: ink cut off at its edge would hide text drawn wider.
    const ScreenPixels alone = DrawnText(text, font);
    const int expectedInk = alone.InkEnd(0, 0, alone.width, alone.height, RGB(255, 255, 255)).value_or(0);
    const std::optional<int> ink = screen.InkEnd(label.Left(), label.Top(), label.Width() + 30, label.Height(), ColorToRGB(clBtnFace));
    EXPECT_NEAR(ink.value_or(0), expectedInk, 1) << "the window draws in the font the label names";
    DeleteObject(font);
  }
}

}  // namespace
}  // namespace corvane::forms
