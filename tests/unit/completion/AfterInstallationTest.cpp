// What the done action opens and starts (the machine's shell.log), when it runs, and that a
// needed restart replaces it whichever restart button is chosen.

#include <cstdlib>

#include <gtest/gtest.h>

#include "unit/completion/CompletionFixture.h"

namespace corvane {
namespace {

using nlohmann::json;
using test::CompletionTest;
using test::DemoPackage;
using test::kMenuFolder;

constexpr const char* kParameters = "--docs \"%APPFOLDER%\\Docs\" --from %SETUPFOLDER%";

json StartDemo() {
  return test::StartProgramRequest("C:\\Program Files\\Demo\\Demo.exe",
                                   "--docs \"C:\\Program Files\\Demo\\Docs\" --from C:\\Setup\\",
                                   "C:\\Program Files\\Demo\\");
}

PackageSpec OpeningAndStarting(bool restart, bool wait) {
  PackageSpec spec = DemoPackage();
  spec.finish = {.restart = restart, .openMenuFolder = true, .wait = wait, .runProgram = "Demo.exe",
                 .runParameters = kParameters};
  return spec;
}

struct ActionCase {
  const char* name;
  bool openMenuFolder;
  bool packageHasMenuFolder;
  const char* program;
  std::vector<json> requests;
};

const ActionCase kActionCases[] = {
    {"MenuFolderAndProgram", true, true, "Demo.exe", {test::OpenFolderRequest(kMenuFolder), StartDemo()}},
    {"MenuFolderOnly", true, true, "", {test::OpenFolderRequest(kMenuFolder)}},
    {"MenuFolderOptionWithoutAMenuFolder", true, false, "", {}},
    {"ProgramOnly", false, true, "Demo.exe", {StartDemo()}},
    {"ProgramOfAComponentNotSelected", false, true, "Tool.exe", {}},
    {"NoOptions", false, true, "", {}},
};

class DoneAction : public CompletionTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(DoneAction, OpensTheMenuFolderAndStartsTheInstalledProgram) {
  const ActionCase& c = GetParam();
  PackageSpec spec = DemoPackage();
  if (!c.packageHasMenuFolder) spec.folders.appMenu.clear();
  spec.finish.openMenuFolder = c.openMenuFolder;
  spec.finish.runProgram = c.program;
  spec.finish.runParameters = kParameters;
  Install(spec);

  EXPECT_EQ(ShellRequests(), c.requests);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoneAction, ::testing::ValuesIn(kActionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompletionTest, WithWaitTheDoneButtonRunsTheActionsOnceAndTheQueueCloses) {
  TFormSetup& form = Install(OpeningAndStarting(false, true));
  EXPECT_TRUE(ShellRequests().empty());

  // A second click before the close is handled finds the finish options cleared.
  form.BtnDone.Click();
  form.BtnDone.Click();
  EXPECT_EQ(ShellRequests(), (std::vector<json>{test::OpenFolderRequest(kMenuFolder), StartDemo()}));
  EXPECT_EQ(form.Sections().finishOptions.flags, 0);
  EXPECT_FALSE(form.Closed());
  ProcessMessages();
  EXPECT_TRUE(form.Closed());
}

TEST_F(CompletionTest, RestartLaterLeavesWithoutOpeningOrStartingAnything) {
  TFormSetup& form = Install(OpeningAndStarting(true, false));
  form.BtnRebootLater.Click();
  ProcessMessages();

  EXPECT_TRUE(form.Closed());
  EXPECT_TRUE(ShellRequests().empty());
}

// Restarting ends the program for good (the application stays terminated), so the click happens
// in a child process; the machine folder shows what it asked for.
TEST_F(CompletionTest, RestartNowRestartsWindowsInsteadOfStartingTheProgram) {
  TFormSetup& form = Install(OpeningAndStarting(true, false));
  EXPECT_EXIT(
      {
        form.BtnRebootNow.Click();
        std::_Exit(forms::Application().Terminated() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");

  EXPECT_EQ(ShellRequests(), std::vector<json>{test::RestartRequest()});
}

}  // namespace
}  // namespace corvane
