// The band colours, the window gradient with its colour-depth rule, and tinting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FreshMachine.h"
#include "wizard/Gradient.h"

namespace corvane {
namespace {

using forms::TColor;
using forms::TRect;

struct Fill {
  TRect rect;
  TColor color;
  bool operator==(const Fill&) const = default;
};

// Keeps the fills in call order, so that a fill's index is its band's number. Pictures and texts
// are ignored.
class FillCanvas : public forms::TCanvas {
 public:
  void FillRect(const TRect& rect, TColor color) override { fills.push_back({rect, color}); }
  void Draw(int, int, const forms::TPicture&) override {}
  void TextOut(int, int, const std::string&, const forms::TFont&) override {}
  std::vector<Fill> fills;
};

struct BandCase {
  TColor top, bottom;
  int bands, band;
  TColor expected;
};

// Each channel is (top · (bands − band) + bottom · band) ÷ bands, cut to a whole number. In the
// third case red is 255 · 3 ÷ 4 = 191, or BF, and blue is 255 ÷ 4 = 63, or 3F.
TEST(BandColour, MixesEachChannelWithTruncatingDivision) {
  const BandCase cases[] = {
      {0xFFFFFF, 0xA0A0A0, 82, 0, 0xFFFFFF},   // the top band is the top colour exactly
      {0xFFFFFF, 0xA0A0A0, 82, 70, 0xADADAD},  // (255·12 + 160·70) ÷ 82 = 173.9
      {0x0000FF, 0xFF0000, 4, 1, 0x3F00BF},    // red in the low byte, blue in the third
      {0x336699, 0x336699, 82, 41, 0x336699},  // equal colours: flat
      {0x0000FF, 0x000000, 10, 11, 0x0000E7},  // past the last band: −25 wraps to 231
  };
  for (const BandCase& c : cases)
    EXPECT_EQ(BandColour(c.top, c.bottom, c.bands, c.band), c.expected)
        << std::hex << c.top << " to " << c.bottom << ", band " << std::dec << c.band << " of " << c.bands;
}

TEST(PaintGradient, FillsFourRowBandsAcrossTheOuterWidth) {
  FillCanvas canvas;
  PaintGradient(canvas, {517, 330}, 0x00FF0000, 0x000000FF);
  ASSERT_EQ(canvas.fills.size(), 82u) << "330 ÷ 4";
  EXPECT_EQ(canvas.fills.front(), (Fill{{0, 0, 517, 4}, 0x00FF0000}));
  EXPECT_EQ(canvas.fills[70], (Fill{{0, 280, 517, 284}, BandColour(0x00FF0000, 0x000000FF, 82, 70)}));
  // 82 bands of 4 rows end at 328, so the last two of the 330 rows get no fill.
  EXPECT_EQ(canvas.fills.back().rect, (TRect{0, 324, 517, 328}));

  FillCanvas low;
  PaintGradient(low, {517, 3}, 0x00FF0000, 0x000000FF);
  EXPECT_TRUE(low.fills.empty()) << "lower than one band";
}

// The wizard's window: 511 × 302 inside a frame that makes it 330 high on the host.
class WindowGradientTest : public test::FreshMachine {
 protected:
  // Replaces the machine while the window and its gradient live on, so the colour depth has to be
  // looked up at each Paint and TintControl.
  static void UseScreenBits(int bits) {
    test::UseFreshMachine(test::DefaultMachineIniWith({{"bits=32", "bits=" + std::to_string(bits)}}));
  }

  forms::TForm window{"TFormGradient"};
  // The gradient is built over this flag, and a test changes it later to switch the painting; it
  // must be declared before `gradient`.
  bool enabled = true;
  TWindowGradient gradient{window, enabled};
  forms::TCheckBox& detail = window.Add<forms::TCheckBox>("CheckComponentsDetail");

  void SetUp() override {
    FreshMachine::SetUp();
    window.SetClientSize(511, 302);
    // The centre is 273 + 8 = 281, and 281 ÷ 4 gives band 70.
    detail.SetBounds(14, 273, 200, 17);
  }
};

TEST_F(WindowGradientTest, PaintsFromTheHighlightToTheShadowAndTintsToTheBandBehind) {
  // The 82 bands expected below follow from this height, 330 ÷ 4, so a different frame stops the
  // test here.
  ASSERT_EQ(window.WindowSize().cy, 330);
  FillCanvas canvas;
  gradient.Paint(canvas);
  const TColor highlight = forms::ColorToRGB(forms::clBtnHighlight);
  const TColor shadow = forms::ColorToRGB(forms::clBtnShadow);
  ASSERT_EQ(canvas.fills.size(), 82u);
  EXPECT_EQ(canvas.fills.front(), (Fill{{0, 0, 517, 4}, highlight}));

  gradient.TintControl(detail);
  EXPECT_EQ(detail.Color(), BandColour(highlight, shadow, 82, 70)) << "centre 281 lies in band 70";
}

TEST_F(WindowGradientTest, ShowsOnlyWithTheFlagAndMoreThanFourteenBits) {
  struct Case {
    bool flag;
    int bits;
    bool shown;
  };
  // 14 and 15 bits are the two sides of the limit; the last case shows that depth alone is not
  // enough.
  for (const Case c : {Case{true, 8, false}, Case{true, 14, false}, Case{true, 15, true}, Case{true, 16, true},
                       Case{false, 32, false}}) {
    UseScreenBits(c.bits);
    enabled = c.flag;
    // Undoes the tint of the round before, so that a changed colour can only come from this one.
    detail.SetColor(forms::clBtnFace);
    FillCanvas canvas;
    gradient.Paint(canvas);
    gradient.TintControl(detail);
    const std::string what = "flag " + std::to_string(c.flag) + ", " + std::to_string(c.bits) + " bits";
    // Without the gradient the window is still painted, by a single fill in the plain face colour.
    EXPECT_EQ(canvas.fills.size(), c.shown ? 82u : 1u) << what;
    EXPECT_EQ(detail.Color() != forms::clBtnFace, c.shown) << what;
    if (!c.shown) {
      // The plain fill covers the client area of 511 × 302, while the bands span the outer width
      // of 517.
      EXPECT_EQ(canvas.fills.front(), (Fill{{0, 0, 511, 302}, forms::clBtnFace})) << what << ": plain";
    }
  }
}

}  // namespace
}  // namespace corvane
