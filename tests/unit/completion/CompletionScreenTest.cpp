// The screen a run ends on: the completion line, the done or restart buttons, the aborted
// screen, and none at all in silent mode; with the exit code each leaves.

#include <gtest/gtest.h>

#include "support/WrittenPackage.h"
#include "unit/completion/CompletionFixture.h"

namespace corvane {
namespace {

using test::CompletionTest;
using test::DemoPackage;

constexpr const char* kInstalledProgram = "C:\\Program Files\\Demo\\Demo.exe";

// Many checks go through this helper and ExpectHidden, so the control's name is added to tell
// which one failed.
void ExpectShown(const forms::TControl& control, const std::string& caption) {
  EXPECT_TRUE(control.Visible()) << control.Name();
  EXPECT_EQ(control.Caption(), caption) << control.Name();
}

void ExpectHidden(std::initializer_list<const forms::TControl*> controls) {
  for (const forms::TControl* control : controls) EXPECT_FALSE(control->Visible()) << control->Name();
}

// The first three flags set up the run and the last two are what it must lead to. doneAtOnce means
// that the close is already posted when Install returns, without a click.
struct ScreenCase {
  const char* name;
  bool restartOption;
  bool wait;
  bool programInUse;  // Demo.exe is held by a running program: replaced at the next start
  bool restartScreen;
  bool doneAtOnce;
};

// A restart outranks wait: with both set the restart buttons still appear. FileInUse sets no
// option at all, yet expects the same screen, because Demo.exe can only be replaced at the next
// start.
const ScreenCase kScreenCases[] = {
    {"NoOptions", false, false, false, false, true},
    {"Wait", false, true, false, false, false},
    {"Restart", true, false, false, true, false},
    {"RestartAndWait", true, true, false, true, false},
    {"FileInUse", false, false, true, true, false},
};

class CompletionScreen : public CompletionTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CompletionScreen, OffersTheRestartOrTheDoneButton) {
  const ScreenCase& c = GetParam();
  if (c.programInUse) {
    // The machine must be prepared before Install, which runs the whole installation. The ini
    // names Demo.exe by its Windows path and the next line puts a file at the same place, so there
    // is an older release to replace.
    WriteMachineIni(test::DefaultMachineIniWith({{"[in-use]", std::string("[in-use]\n") + kInstalledProgram}}));
    WriteText(InMachine("drive_c/Program Files/Demo/Demo.exe"), "the running release");
  }
  PackageSpec spec = DemoPackage();
  spec.finish.restart = c.restartOption;
  spec.finish.wait = c.wait;
  TFormSetup& form = Install(spec);

  ExpectShown(form.LabelDone, "Demo 1.0 has been installed successfully.");
  if (c.restartScreen) {
    ExpectShown(form.LabelReboot, "Windows must be restarted to complete the installation.");
    ExpectShown(form.BtnRebootNow, "Restart &now");
    ExpectShown(form.BtnRebootLater, "Restart &later");
    ExpectHidden({&form.BtnDone});
  } else {
    // The done button and the restart controls exclude each other, so each branch also checks that
    // the other group is hidden.
    ExpectShown(form.BtnDone, "&Done");
    ExpectHidden({&form.LabelReboot, &form.BtnRebootNow, &form.BtnRebootLater});
  }
  EXPECT_EQ(form.ExitCode(), 0);
  // Even a done action that ran at once only asked for the close.
  EXPECT_FALSE(form.Closed());
  // Handling the queue is what tells the cases apart: NoOptions has a close waiting and ends
  // closed, while the others stay open for a button.
  ProcessMessages();
  EXPECT_EQ(form.Closed(), c.doneAtOnce);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionScreen, ::testing::ValuesIn(kScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
  const char* name;
  const char* version;
  bool blockedDocsFolder;  // a file where Docs\ should go: an error question, answered Yes
  const char* line;
  int exitCode;
};

// An empty version leaves its surrounding spaces in place, hence the two spaces after "Demo". An
// error answered with Yes changes both the line and the exit code, from 0 to 3.
const LineCase kLineCases[] = {
    {"Installed", "1.0", false, "Demo 1.0 has been installed successfully.", 0},
    {"WithoutVersion", "", false, "Demo  has been installed successfully.", 0},
    {"AfterAnIgnoredError", "1.0", true, "Demo 1.0 has been installed, but some files could not be installed.", 3},
};

class CompletionLine : public CompletionTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CompletionLine, NamesTheProductAndTellsWhetherErrorsOccurred) {
  const LineCase& c = GetParam();
  if (c.blockedDocsFolder) {
    // Both files must exist before Install: the first keeps the Docs folder from being created,
    // and the second holds the reply to the question this raises.
    WriteText(InMachine("drive_c/Program Files/Demo/Docs"), "in the way");
    WriteText(InMachine("answers"), "yes\n");
  }
  PackageSpec spec = DemoPackage();
  spec.product.version = c.version;
  TFormSetup& form = Install(spec);

  ExpectShown(form.LabelDone, c.line);
  EXPECT_EQ(form.ExitCode(), c.exitCode);
  // The count also shows that the blocked folder leads to a single question and that the other
  // cases ask nothing.
  EXPECT_EQ(Dialogs().size(), c.blockedDocsFolder ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionLine, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompletionTest, AnAbortedInstallationShowsTheAbortedScreenWhoseButtonOnlyCloses) {
  // The application folder cannot be created: the fatal-error box, then the aborted screen.
  WriteText(InMachine("drive_c/Program Files/Demo"), "in the way");
  PackageSpec spec = DemoPackage();
  // Restart, menu folder and program are all set, so that the checks below would notice if an
  // aborted run still offered or carried out one of them.
  spec.finish = {.restart = true, .openMenuFolder = true, .wait = false, .runProgram = "Demo.exe", .runParameters = ""};
  TFormSetup& form = Install(spec);

  ExpectShown(form.LabelDone, "The installation has been cancelled.");
  ExpectShown(form.BtnDone, "OK");
  ExpectHidden({&form.LabelReboot, &form.BtnRebootNow, &form.BtnRebootLater});
  EXPECT_EQ(form.ExitCode(), 2);
  EXPECT_EQ(Dialogs().size(), 1u);

  // The click must add nothing to shell.log; like a normal done click it only posts the close,
  // which takes effect in ProcessMessages.
  form.BtnDone.Click();
  EXPECT_TRUE(ShellRequests().empty());
  ProcessMessages();
  EXPECT_TRUE(form.Closed());
}

TEST_F(CompletionTest, SilentModeShowsNothingOpensNothingAndDoesNotRestart) {
  PackageSpec spec = DemoPackage();
  // shell.log also records restart requests, so the one check that it is empty covers all three
  // options set here.
  spec.finish = {.restart = true, .openMenuFolder = true, .wait = false, .runProgram = "Demo.exe", .runParameters = ""};
  TFormSetup& form = InstallSilently(spec);

  // Reading the installed file proves that the run did its work; otherwise the hidden controls and
  // the empty log could come from a run that did nothing.
  EXPECT_EQ(ReadText(test::LinuxPathOf(kInstalledProgram)), "demo program");
  ExpectHidden({&form.LabelDone, &form.BtnDone, &form.LabelReboot, &form.BtnRebootNow, &form.BtnRebootLater});
  EXPECT_TRUE(ShellRequests().empty());
  EXPECT_EQ(form.ExitCode(), 0);
  // Nothing was posted: the entry point ends the program when RunSilent returns.
  ProcessMessages();
  EXPECT_FALSE(form.Closed());
}

}  // namespace
}  // namespace corvane
