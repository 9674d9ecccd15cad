// Auto-sized labels with the headless text metric (docs/machine.md, "Text measurement").

#include <gtest/gtest.h>

#include "platform/forms/Forms.h"

namespace corvane::forms {
namespace {

// Checks the headless text measurement on its own and then the labels that size themselves by it.
// The first test compares TextExtent with fixed numbers for several fonts and texts. The fixture's
// tests change a label's caption, font, alignment or flags and read its bounds, partly against
// those numbers and partly against TextExtent itself. A wrong metric can therefore show up in the
// label tests too.
const TFont kDefault{};
const TFont kBold{.Style = fsBold};
const TFont kLarge{.Size = 16};

TEST(HeadlessTextMetric, MeasuresWithTheDocumentedWidthsAndLineHeight) {
  struct Case {
    const char* text;
    // A reference is enough even for the temporary TFont in the table: braced initialisation of an
    // aggregate extends its life to that of the array.
    const TFont& font;
    TSize extent;
  } cases[] = {
      {"Hello", kDefault, {24, 13}},         // 8 + 6 + 2 + 2 + 6
      {" ", kDefault, {3, 13}},
      {"", kDefault, {0, 13}},
      {"Hello", kBold, {29, 13}},            // one more per character
      {"Hello", kLarge, {48, 26}},           // scaled by 16 / 8
      {"Hi", TFont{.Size = 10}, {13, 16}},   // 10 * 10 / 8 and 13 * 10 / 8, rounded
      {"&x", kDefault, {12, 13}},            // "&" is a character like any other
      {"\xE9t\xE9", kDefault, {15, 13}},     // bytes above 127 are 6 wide
      {"Hello\r\nyou", kDefault, {24, 26}},  // the widest line
      {"a\rb\nc", kDefault, {6, 39}},
      {"tab\tstop", kDefault, {35, 13}},     // control characters take no room
  };
  for (const Case& c : cases) EXPECT_EQ(TextExtent(c.text, c.font), c.extent) << c.text;
}

class LabelAutoSize : public ::testing::Test {
 protected:
  // The 100 x 40 box fits none of the captions used here, so a label that was not resized is
  // noticed. Its right edge is at 7 + 100 = 107.
  LabelAutoSize() : label(form.Add<TLabel>("LabelTitle")) { label.SetBounds(7, 20, 100, 40); }

  TForm form{"TFormAutoSize"};
  TLabel& label;
};

TEST_F(LabelAutoSize, SizeFollowsTheCaptionAndTheFontAtTheSamePlace) {
  label.SetCaption("Hello");
  EXPECT_EQ(label.Left(), 7);
  EXPECT_EQ(label.Top(), 20);
  EXPECT_EQ(label.Width(), 24);
  EXPECT_EQ(label.Height(), 13);

  // The label has no font of its own yet, so a change on the form has to measure it again: 24 * 16
  // / 8 = 48.
  form.SetFont(kLarge);
  EXPECT_EQ(label.Width(), 48) << "the form's font is the label's";
  // Bold at the default size of 8 adds one to each of the five characters: 24 + 5 = 29.
  label.SetFont(kBold);
  EXPECT_EQ(label.Width(), 29);
  EXPECT_EQ(label.Height(), 13);

  label.SetCaption("");
  // A blank is 3 wide, and the bold font still set on the label adds one.
  EXPECT_EQ(label.Width(), 4) << "an empty label measures as a blank";
  EXPECT_EQ(label.Height(), 13);
}

TEST_F(LabelAutoSize, AcceleratorMarksTakeNoRoomUnlessShownAsText) {
  struct Case {
    const char* caption;
    bool showAccelChar;
    // The text as displayed: a single & is dropped, && shows one &, and with showAccelChar off the
    // caption is measured as it stands.
    const char* measured;
  } cases[] = {
      {"&Install", true, "Install"},
      {"Fish && Chips", true, "Fish & Chips"},
      {"Trailing&", true, "Trailing"},
      {"&Install", false, "&Install"},
  };
  for (const Case& c : cases) {
    label.SetShowAccelChar(c.showAccelChar);
    label.SetCaption(c.caption);
    EXPECT_EQ(label.Width(), TextExtent(c.measured, kDefault).cx) << c.caption;
  }
}

TEST_F(LabelAutoSize, FixedLabelsKeepTheirSize) {
  TLabel& wrapped = form.Add<TLabel>("LabelHint");
  wrapped.SetBounds(259, 126, 246, 134);
  // Word wrap alone must fix the size; auto-sizing is not switched off for this label, unlike for
  // the other one.
  wrapped.SetWordWrap(true);
  label.SetAutoSize(false);
  for (TLabel* fixed : {&label, &wrapped}) fixed->SetCaption("A longer text than before");
  EXPECT_EQ(label.Width(), 100);
  EXPECT_EQ(label.Height(), 40);
  EXPECT_EQ(wrapped.Width(), 246);
  EXPECT_EQ(wrapped.Height(), 134);

  // No new caption follows, so the switch itself has to measure the text.
  label.SetAutoSize(true);
  EXPECT_EQ(label.Width(), TextExtent("A longer text than before", kDefault).cx) << "sized when switched on";
}

TEST_F(LabelAutoSize, RightJustifiedLabelKeepsItsRightEdge) {
  // Set before the caption, because the resize that the caption causes is what has to move the
  // left edge: 107 - 24 = 83.
  label.SetAlignment(taRightJustify);
  label.SetCaption("Hello");
  EXPECT_EQ(label.Left(), 107 - 24);
  EXPECT_EQ(label.Left() + label.Width(), 107);
}

}  // namespace
}  // namespace corvane::forms
