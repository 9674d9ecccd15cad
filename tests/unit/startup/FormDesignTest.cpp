// The main form's design controls: their tab order and which of them are transparent.

#include <gtest/gtest.h>

#include "unit/startup/StartupFixture.h"

namespace corvane {
namespace {

// Adds nothing to the base class; it only gives the tests a suite name of their own.
class FormDesignTest : public test::StartupTest {};

TEST_F(FormDesignTest, TabOrderAndTransparencyAreTheDesigns) {
  // Stops after FormCreate. FormShow and StartSetup are left out, as they may disable, hide or
  // move controls, and the design is what is compared here.
  TFormSetup& form = CreateForm(test::SmallPackage());
  std::vector<std::string> stops;
  // The tab list also holds controls that are not stops, so these are filtered out. The vectors
  // compare in order, so a swapped, missing or additional stop fails the test.
  for (const forms::TControl* control : form.TabList())
    if (control->TabStop()) stops.push_back(control->Name());
  EXPECT_EQ(stops, (std::vector<std::string>{"BtnInstall", "BtnReadme", "BtnComponents", "BtnAdvanced", "BtnExit",
                                             "MemoLicense", "TreeComponents", "MemoComponent", "ListDrive", "EditFolder",
                                             "BtnBack", "BtnPrint", "BtnLicenseYes", "BtnLicenseNo",
                                             "CheckComponentsDetail", "BtnProceed", "BtnAbort", "BtnDone",
                                             "BtnRebootNow", "BtnRebootLater", "CheckAllDrives"}));
  EXPECT_TRUE(form.ImageIconTop.Transparent());
  EXPECT_TRUE(form.ImageIconBottom.Transparent());
  for (const forms::TLabel* label :
       {&form.LabelHint, &form.LabelIdentity, &form.LabelLicense, &form.LabelDrive, &form.LabelFolder})
    EXPECT_TRUE(label->Transparent()) << label->Name();
}

}  // namespace
}  // namespace corvane
