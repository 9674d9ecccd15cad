// A control takes its form's font until it is given one of its own.

#include <gtest/gtest.h>

#include "platform/forms/Forms.h"

namespace corvane::forms {
namespace {

// Changes a form's font step by step and reads back what its controls report. A control either
// follows the form or holds a font of its own, and SetFont and SetParentFont on the control move
// it between the two. The checks build on each other, so the order of the calls matters.
TEST(FontInheritance, ControlsFollowTheFormUntilTheyHaveTheirOwnFont) {
  TForm form("TFormFonts");
  TButton& button = form.Add<TButton>("BtnInstall");
  TLabel& label = form.Add<TLabel>("LabelLicense");
  EXPECT_EQ(label.Font(), TFont{}) << "\"MS Sans Serif\" 8 point";
  EXPECT_EQ(label.Font().Name, "MS Sans Serif");

  const TFont package{.Name = "Verdana", .Size = 9, .Color = 0x00336699, .Style = fsItalic, .Charset = 0};
  form.SetFont(package);
  EXPECT_EQ(button.Font(), package);
  EXPECT_EQ(label.Font(), package);

  TFont warning = package;
  warning.Color = clRed;
  warning.Style = fsBold;
  label.SetFont(warning);
  // Setting a font is enough to end the following; no SetParentFont(false) is needed.
  EXPECT_FALSE(label.ParentFont());
  form.SetFont(TFont{.Name = "Tahoma"});
  EXPECT_EQ(label.Font(), warning) << "its own font stays";
  EXPECT_EQ(button.Font().Name, "Tahoma");

  label.SetParentFont(true);
  EXPECT_EQ(label.Font().Name, "Tahoma") << "the window's font again";
}

TEST(FontInheritance, LeavingTheFormsFontKeepsItAsTheControlsOwn) {
  TForm form("TFormFonts");
  TLabel& label = form.Add<TLabel>("LabelDrive");
  form.SetFont(TFont{.Name = "Arial", .Size = 10});
  // No font is given here, so the label has to take over Arial 10 at this moment, before the form
  // goes back to the default.
  label.SetParentFont(false);
  form.SetFont(TFont{});
  EXPECT_EQ(label.Font(), (TFont{.Name = "Arial", .Size = 10}));
}

}  // namespace
}  // namespace corvane::forms
