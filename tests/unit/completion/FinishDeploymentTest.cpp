// The support DLL hears of the finished installation through FinishDeployment, with the path of
// the log just written; a routine that raises does not stop the completion.

#include <gtest/gtest.h>

#include "support/WrittenPackage.h"
#include "unit/completion/CompletionFixture.h"

namespace corvane {
namespace {

using test::CompletionTest;

PackageSpec WithSupportLibrary(const std::string& variant) {
  PackageSpec spec = test::DemoPackage();
  spec.support.supportDll = test::SupportLibrary(variant);
  spec.finish.wait = true;
  return spec;
}

TEST_F(CompletionTest, FinishDeploymentReceivesTheNewLogPath) {
  TFormSetup& form = Install(WithSupportLibrary("records"));
  const std::string library = form.SupportFiles().TemporaryPaths()[form.SupportFiles().RoleIndex(sfrSupportDll)];
  const std::string calls = ReadText(test::LinuxPathOf(library) + ".calls");

  EXPECT_TRUE(calls.ends_with("\nFinishDeployment C:\\Program Files\\Demo\\Tessel.log\n")) << calls;
  EXPECT_FALSE(ReadText(test::LinuxPathOf("C:\\Program Files\\Demo\\Tessel.log")).empty());
}

TEST_F(CompletionTest, ARaisingFinishDeploymentIsReportedAndTheCompletionGoesOn) {
  TFormSetup& form = Install(WithSupportLibrary("raises"));

  const std::string lastBox = Dialogs().back()["text"];
  EXPECT_TRUE(lastBox.starts_with("An error occurred while calling the routine FinishDeployment()")) << lastBox;
  EXPECT_EQ(form.LabelDone.Caption(), "Demo 1.0 has been installed successfully.");
  EXPECT_TRUE(form.BtnDone.Visible());
}

}  // namespace
}  // namespace corvane
