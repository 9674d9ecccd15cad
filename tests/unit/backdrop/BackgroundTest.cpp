// The background window: its place over the screen, its set-up from the header's record, the
// layout of its texts and shadows, its painting and the focus it hands back to the wizard.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/BitmapFile.h"
#include "platform/forms/host/HeadlessCanvas.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "wizard/Background.h"
#include "wizard/Gradient.h"

namespace corvane {
namespace {

using forms::TRect;

// TRect holds edges, not sizes: a control at 21 that is 64 wide has its right edge at 85.
TRect BoundsOf(const forms::TControl& control) {
  return {control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
}

TFontRecord Font(const char* name, int size, std::uint32_t colour) {
  return {.name = name, .colour = colour, .size = static_cast<std::uint8_t>(size)};
}

// An 800 × 600 screen of 256 colours: the backdrop paints its gradient all the same.
class BackgroundTest : public test::FreshMachine {
 protected:
  // The screen is set before a test builds its TFormBackground, which takes its bounds from it.
  void SetUp() override {
    test::UseFreshMachine(test::DefaultMachineIniWith({{"width=1920", "width=800"}, {"height=1080", "height=600"}, {"bits=32", "bits=8"}}));
    // Red is in the low byte and blue in the third, so the gradient runs from blue 128 to red 128.
    record.topColour = 0x00800000;
    record.bottomColour = 0x00000080;
    record.topShadowColour = 0x80000010;  // a system colour
    record.bottomShadowColour = 0x00404040;
    record.topTextShadow = true;
    record.topFont = Font("Arial", 16, 0x00FFFFFF);
    record.bottomFont = Font("Courier New", 8, 0x0000FFFF);
    tokens = {"back.bmp", "Quill & Notes", "Hello"};
  }

  // Must run before Prepare, which is given the returned path. Each call replaces the same file.
  std::string PutBitmap(int width, int height) {
    test::WriteMachineFile("C:\\back.bmp", fixtures::BitmapFileBytes(width, height, [](int, int) { return 0xFF00FFu; }));
    return "C:\\back.bmp";
  }

  TBackgroundSettings record;
  TBackgroundTokens tokens;
  forms::TForm wizard{"TFormWizard"};
};

TEST_F(BackgroundTest, CoversThePrimaryScreenWithoutABorder) {
  TFormBackground background(wizard);
  EXPECT_EQ(background.ScreenBounds(), (TRect{0, 0, 800, 600}));
  EXPECT_EQ(background.BorderStyle(), forms::bsNone);
  EXPECT_EQ(background.WindowSize(), (forms::TSize{800, 600}));
}

// The expected places come from a margin of 21 and a shadow offset of 3 to the right and down.
TEST_F(BackgroundTest, LaysTheTextsOutBesideThePictureAndMirroredAtTheBottom) {
  TFormBackground background(wizard);
  background.Prepare(record, tokens, PutBitmap(64, 48));

  EXPECT_EQ(BoundsOf(background.Image), (TRect{21, 21, 85, 69})) << "sized to its picture";
  EXPECT_FALSE(background.Image.Transparent()) << "the record's flag";
  // Measured in the label's own font, so the test does not depend on the width of the text.
  const forms::TSize top = forms::TextExtent("Quill & Notes", background.LabelTop.Font());
  EXPECT_EQ(BoundsOf(background.LabelTop), (TRect{106, 21, 106 + top.cx, 21 + top.cy})) << "21 + 64 + 21";
  EXPECT_EQ(BoundsOf(background.LabelTopShadow), (TRect{109, 24, 109 + top.cx, 24 + top.cy}));
  // "Hello" in 8 points is 24 × 13: centred, 600 − 13 − 21 − 3 from the top.
  EXPECT_EQ(BoundsOf(background.LabelBottom), (TRect{388, 563, 412, 576}));
  // The shadow, not the text, keeps the margin at the bottom: 579 + 21 = 600.
  EXPECT_EQ(BoundsOf(background.LabelBottomShadow), (TRect{391, 566, 415, 579}));

  EXPECT_EQ(background.LabelTop.Caption(), "Quill & Notes");
  EXPECT_FALSE(background.LabelTop.ShowAccelChar()) << "an ampersand shows as itself";
  EXPECT_EQ(background.LabelTopShadow.Caption(), "Quill & Notes");
  EXPECT_EQ(background.LabelBottomShadow.Caption(), "Hello");
}

TEST_F(BackgroundTest, ShadowsTakeTheirTextsFontInTheShadowColourAndShowByTheirFlags) {
  record.transparentImage = true;
  TFormBackground background(wizard);
  background.Prepare(record, tokens, PutBitmap(8, 8));

  // A copy of the text's font with only the colour changed must equal the shadow's font, so every
  // other property that the comparison covers has to match too.
  forms::TFont topShadow = background.LabelTop.Font();
  EXPECT_EQ(topShadow.Name, "Arial");
  // The system colour is kept as it stands in the record, not turned into an RGB value.
  topShadow.Color = 0x80000010;
  EXPECT_EQ(background.LabelTopShadow.Font(), topShadow);
  EXPECT_TRUE(background.LabelTopShadow.Visible());
  EXPECT_EQ(background.LabelBottomShadow.Font().Color, 0x00404040u);
  EXPECT_EQ(background.LabelBottomShadow.Font().Size, 8);
  // SetUp turns on the top shadow only; the bottom one still gets its font and colour but stays
  // hidden.
  EXPECT_FALSE(background.LabelBottomShadow.Visible());
  EXPECT_TRUE(background.Image.Transparent());
}

TEST_F(BackgroundTest, WithoutAPictureTheTopTextKeepsItsPlace) {
  tokens.imageFile.clear();
  TFormBackground background(wizard);
  background.Prepare(record, tokens, "");
  EXPECT_EQ(background.Image.Graphic(), nullptr);
  // The missing picture counts as 0 wide and both margins remain: 21 + 0 + 21 = 42, and 3 more for
  // the shadow.
  EXPECT_EQ(background.LabelTop.Left(), 42);
  EXPECT_EQ(background.LabelTopShadow.Left(), 45);
}

TEST_F(BackgroundTest, PaintsItsOwnGradientAtAnyColourDepth) {
  TFormBackground background(wizard);
  background.Prepare(record, tokens, "");
  forms::host::THeadlessCanvas canvas;
  background.Paint(canvas);
  const auto& fills = canvas.Record();
  // An ASSERT, because the lines below index up to fill 149.
  ASSERT_EQ(fills.size(), 150u) << "600 ÷ 4, at 8 bits per pixel";
  EXPECT_EQ(fills[0]["fill"], nlohmann::json::parse("[0,0,800,4]"));
  EXPECT_EQ(fills[0]["color"], "#000080") << "the top colour, 0x00800000";
  // The divisions truncate: 128 ÷ 150 gives 0 and 19072 ÷ 150 gives 127, or 7F. The last band thus
  // stops just short of the bottom colour.
  EXPECT_EQ(fills[149]["color"], "#7F0000") << "(128 · 1) ÷ 150 of blue, (128 · 149) ÷ 150 of red";

  // Preparing the same window again must replace its colours; with both ends equal, each band has
  // the one colour.
  record.bottomColour = record.topColour;
  background.Prepare(record, tokens, "");
  forms::host::THeadlessCanvas flat;
  background.Paint(flat);
  for (const auto& fill : flat.Record()) EXPECT_EQ(fill["color"], "#000080");
}

TEST_F(BackgroundTest, HandsTheActivationBackToTheWizard) {
  forms::Application().SetMainForm(&wizard);
  wizard.Show();
  TFormBackground background(wizard);
  background.Show();
  EXPECT_EQ(forms::Application().ActiveForm(), &wizard) << "shown behind the wizard";
  background.Activate();  // a click on the backdrop
  EXPECT_EQ(forms::Application().ActiveForm(), &wizard);
  // The wizard ends with the test, so the application must not keep a pointer to it.
  forms::Application().SetMainForm(nullptr);
}

}  // namespace
}  // namespace corvane
