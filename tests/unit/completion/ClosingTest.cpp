// The one way the main window closes: the posted close message, refused while an installation
// runs.

#include <gtest/gtest.h>

#include "unit/completion/CompletionFixture.h"

namespace corvane {
namespace {

using test::CompletionTest;

TEST_F(CompletionTest, AnExitClickDuringTheInstallationIsRefusedAndForgotten) {
  PackageSpec spec = test::DemoPackage();
  spec.finish.wait = true;
  TFormSetup& form = StartWizard(spec);
  // The close request waits in the queue; the installation handles it between the pieces it writes.
  form.BtnExit.Click();
  form.RunInstallation();

  EXPECT_FALSE(form.Installing());
  EXPECT_TRUE(form.BtnDone.Visible());
  EXPECT_FALSE(form.Closed());
  ProcessMessages();
  EXPECT_FALSE(form.Closed());
}

TEST_F(CompletionTest, OnlyThePrivateCloseMessageClosesTheForm) {
  TFormSetup& form = StartWizard(test::DemoPackage());
  forms::Application().PostMessage(form, 0x400);
  ProcessMessages();
  EXPECT_FALSE(form.Closed());

  forms::Application().PostMessage(form, 0x401);
  ProcessMessages();
  EXPECT_TRUE(form.Closed());
}

}  // namespace
}  // namespace corvane
