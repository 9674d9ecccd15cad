// The programs the machine "runs": a shell.log line at the start, the effects and the exit code
// only once the headless clock has passed their running time.

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "platform/host/SimulatedClock.h"
#include "support/FreshMachine.h"
#include "support/TextLines.h"

namespace corvane::platform::host {
namespace {

class ProgramsTest : public test::FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    // registry= may occur more than once in a section, and each line is an effect of its own. With
    // starts=0 the program cannot be started at all.
    WriteMachineIni(
        "[program rt.exe]\nruns=1500\nexit_code=1603\n"
        "registry=HKEY_LOCAL_MACHINE\\Software\\Rt|Installed|dword:1\nregistry=HKEY_CURRENT_USER\\Software\\Rt|Name|\"Rt\"\n"
        "file=C:\\Program Files\\Rt\\rt.dll\n"
        "[program broken.exe]\nstarts=0\n");
  }

  static bool KeyExists(RegKey root, const std::string& subKey) {
    RegKey key = 0;
    if (RegOpen(root, subKey, keyRead, key) != errSuccess) return false;
    RegClose(key);
    return true;
  }
};

TEST_F(ProgramsTest, EffectsAndExitCodeOnceItsTimeHasPassed) {
  // The section is found by the file name alone: Z:\dist\RT.EXE matches [program rt.exe] whatever
  // its folder, letter case and arguments.
  const ProcessHandle process = StartProcess("\"Z:\\dist\\RT.EXE\" /q");
  ASSERT_NE(process, 0u);
  std::uint32_t code = 0;
  // One short of runs=1500, so the program still counts as running and has had no effect yet. The
  // single step further down completes the time.
  AdvanceSimulatedClock(SimulatedNow() + 1499);
  ASSERT_TRUE(QueryExitCode(process, code));
  EXPECT_EQ(code, kStillActive);
  EXPECT_FALSE(KeyExists(hkeyLocalMachine, "Software\\Rt"));
  AdvanceSimulatedClock(SimulatedNow() + 1);
  ASSERT_TRUE(QueryExitCode(process, code));
  EXPECT_EQ(code, 1603u);
  RegKey key = 0;
  ASSERT_EQ(RegOpen(hkeyCurrentUser, "Software\\Rt", keyRead, key), errSuccess);
  std::string name;
  EXPECT_TRUE(RegReadString(key, "Name", name));
  EXPECT_EQ(name, "Rt");
  RegClose(key);
  EXPECT_TRUE(FileExists("C:\\Program Files\\Rt\\rt.dll"));
  CloseProcess(process);
  // A closed handle is no longer known, so the query fails instead of repeating 1603.
  EXPECT_FALSE(QueryExitCode(process, code));
}

TEST_F(ProgramsTest, WaitingLetsItsTimePassAndOneThatCannotStartIsRecordedWithItsError) {
  const ProcessHandle process = StartProcess("\"C:\\Temp\\rt.exe\" ");
  // The test does not advance the clock itself. The wait has to let the 1500 pass, or the key
  // checked next would be missing.
  WaitForProcess(process);
  EXPECT_TRUE(KeyExists(hkeyLocalMachine, "Software\\Rt"));
  CloseProcess(process);
  // A start that fails gives 0 instead of a handle but still gets its line in shell.log, hence two
  // lines in the order of the starts.
  EXPECT_EQ(StartProcess("\"C:\\Temp\\broken.exe\""), 0u);
  const auto lines = test::EndedLines(ReadText(InMachine("shell.log")), "\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("\"error\":\"The system cannot find the file specified.\""), std::string::npos) << lines[1];
  EXPECT_NE(lines[0].find("\"folder\":"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace corvane::platform::host
