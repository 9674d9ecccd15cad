// The wizard window's bands and the full-screen backdrop behind it, read back from the screen; a
// click on the backdrop leaves the wizard the active window.

#include <gtest/gtest.h>

#include <string>

#include "platform/Screen.h"
#include "platform/forms/Forms.h"
#include "wizard/Background.h"
#include "wizard/Gradient.h"

#include <windows.h>

#include "ScreenPixels.h"

namespace corvane {
namespace {

using forms::Application;

HWND WindowOf(const forms::TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }

// Serves the queue every 10 ms, so 300 gives 30 rounds. Time spent in the handlers is not counted,
// which makes the given time a minimum.
void LetMessagesRun(int milliseconds) {
  for (int waited = 0; waited < milliseconds; waited += 10) {
    Application().ProcessMessages();
    Sleep(10);
  }
}

// GetTempPathA ends the folder with a backslash, so the name is appended directly.
std::string TempFile(const char* name) {
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  return std::string(folder) + name;
}

// The input goes through the system to whatever window lies under the pointer, so activation
// happens as for a real click. It takes effect only once messages are served, so let them run
// afterwards.
void ClickAt(int x, int y) {
  SetCursorPos(x, y);
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, clicks, sizeof(INPUT));
}

TEST(BackdropRealisation, BandsOnTheScreenAndTheWizardKeepsTheFocus) {
  ASSERT_GT(platform::PrimaryScreen().bitsPerPixel, 14) << "the Xvfb screen has true colour";
  forms::TForm wizard("TFormWizardBands");
  wizard.SetClientSize(511, 302);
  const bool gradientFlag = true;
  TWindowGradient gradient(wizard, gradientFlag);
  wizard.OnPaint = [&gradient](forms::TCanvas& canvas) { gradient.Paint(canvas); };
  forms::TButton& install = wizard.Add<forms::TButton>("BtnInstall");
  install.SetBounds(7, 7, 120, 29);
  install.SetCaption("Install");
  install.SetFocus();
  forms::TCheckBox& detail = wizard.Add<forms::TCheckBox>("CheckComponentsDetail");
  detail.SetBounds(14, 273, 200, 17);
  detail.SetCaption("Details");
  gradient.TintControl(detail);
  Application().SetMainForm(&wizard);
  wizard.Show();

  TFormBackground backdrop(wizard);
  TBackgroundSettings record;
  // Colours have blue in the high byte and red in the low one: this is a dark blue, and the bottom
  // colour a dark red.
  record.topColour = 0x00800000;
  record.bottomColour = 0x00000080;
  record.topFont = {.name = "Arial", .colour = 0x00FFFFFF, .size = 24, .style = forms::fsBold};
  record.topTextShadow = true;
  record.topShadowColour = 0x00000000;
  record.bottomFont = {.name = "Arial", .colour = 0x00C0C0C0, .size = 12};
  backdrop.Prepare(record, {"", "Quillwort Notes", "Setup"}, "");
  backdrop.Show();
  LetMessagesRun(300);
  EXPECT_EQ(GetActiveWindow(), WindowOf(wizard)) << "shown behind the wizard";

  // The number of bands comes from the height of the whole window with its caption, while rows are
  // counted from the top of the client area. The last client row, 301, is in band 301 / 4 = 75.
  const int wizardBands = wizard.WindowSize().cy / kGradientBandHeight;
  const forms::TColor highlight = forms::ColorToRGB(forms::clBtnHighlight), shadow = forms::ColorToRGB(forms::clBtnShadow);
  const forms::ScreenPixels bands = forms::CaptureClientArea(WindowOf(wizard));
  bands.Save(TempFile("corvane-wizard-bands.bmp"));
  // Rows 0 and 3 are the edges of the first band and row 4 starts the second. Column 300 is clear
  // of the button and the checkbox.
  for (int y : {0, 3, 4, 150, 281, 301})
    EXPECT_EQ(bands.At(300, y), BandColour(highlight, shadow, wizardBands, y / 4)) << "wizard row " << y;
  // The checkbox takes one colour, that of the band under its middle: 273 + 8 = 281, and 281 / 4 =
  // 70.
  const forms::TColor band = BandColour(highlight, shadow, wizardBands, (273 + 17 / 2) / 4);
  EXPECT_EQ(detail.Color(), band);
  // This pixel is in row 274, which is band 68 on the form. Finding the colour of band 70 shows
  // that the checkbox painted its own ground.
  EXPECT_EQ(bands.At(detail.Left() + 190, detail.Top() + 1), band) << "the tinted checkbox, right of its caption";

  const platform::ScreenMetrics screen = platform::PrimaryScreen();
  const int backdropBands = screen.height / kGradientBandHeight;
  const forms::ScreenPixels backdropPixels = forms::CaptureClientArea(WindowOf(backdrop));
  backdropPixels.Save(TempFile("corvane-backdrop.bmp"));
  for (int y : {0, screen.height / 3, screen.height - 1})
    EXPECT_EQ(backdropPixels.At(5, y), BandColour(record.topColour, record.bottomColour, backdropBands, y / 4))
        << "backdrop row " << y;

  // Where the text covers its shadow, the shadow's ink shows through the text's transparent ground.
  const forms::TLabel& text = backdrop.LabelTop;
  // Counts pixels in the shadow's exact black, starting 3 pixels in from the label's left and top.
  int shadowInk = 0;
  for (int y = text.Top() + 3; y < text.Top() + text.Height(); ++y)
    for (int x = text.Left() + 3; x < text.Left() + text.Width(); ++x) shadowInk += backdropPixels.At(x, y) == RGB(0, 0, 0);
  EXPECT_GT(shadowInk, 0) << "the top text's shadow beneath it";

  // The point has to lie left of the wizard for the backdrop to get the click.
  ClickAt(5, screen.height / 2);
  LetMessagesRun(500);
  EXPECT_EQ(GetActiveWindow(), WindowOf(wizard)) << "a click on the backdrop";
  EXPECT_EQ(GetFocus(), reinterpret_cast<HWND>(install.Handle())) << "with the focus on its control";
  // The wizard is local to this test, so the application must let go of it before it is destroyed.
  Application().SetMainForm(nullptr);
}

}  // namespace
}  // namespace corvane
