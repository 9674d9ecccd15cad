// The installation's progress lines on the main form: a label and a gauge below it, stacked from
// the anchor's top.

#include "wizard/ProgressLines.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

std::string Bounds(const forms::TControl& control) {
  return std::to_string(control.Left()) + "," + std::to_string(control.Top()) + " " +
         std::to_string(control.Width()) + "x" + std::to_string(control.Height());
}

TEST(ProgressLines, EachLineIsALabelWithItsGaugeBelowAndTheNextLine14PixelsFurther) {
  forms::TForm form("TFormSetup");
  form.SetClientSize(511, 302);
  forms::TLabel& anchor = form.Add<forms::TLabel>("LabelIdentity");
  anchor.SetBounds(7, 70, 0, 0);
  TFormProgressLines lines(form, anchor);
  // The file phase's line starts without a caption; it must still be a line high.
  lines.AddProgressLine("");
  lines.AddProgressLine("Writing the registry entries");
  const char* const names[] = {"LabelProgress0", "GaugeProgress0", "LabelProgress1", "GaugeProgress1"};
  const char* const bounds[] = {"7,70 3x13", "7,83 497x20", "7,110 125x13", "7,123 497x20"};
  for (int i = 0; i < 4; ++i) {
    const forms::TControl* control = form.FindControl(names[i]);
    ASSERT_NE(control, nullptr) << names[i];
    EXPECT_EQ(Bounds(*control), bounds[i]) << names[i];
  }
  lines.RemoveProgressLines();
  EXPECT_EQ(form.FindControl("GaugeProgress0"), nullptr);
}

}  // namespace
}  // namespace corvane
