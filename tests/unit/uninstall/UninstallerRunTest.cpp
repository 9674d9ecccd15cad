/*
 * These tests run RunUninstaller from its arguments to its exit code. The fixture puts three files
 * and a registry key on a fresh machine, a log is composed from a header and sections that each
 * end in "%%%", and the run is judged by what is left and by what reached the shell. The
 * parameterised cases at the end cover runs that must stop before removing anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/RegistryKey.h"
#include "platform/Files.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "uninstall/UninstallerRun.h"

namespace corvane {
namespace {

constexpr const char* kLog = "C:\\Tool\\Tessel.log";
constexpr const char* kToolKey = "Software\\Acme\\Tool";

// Each line gets its line end, the last one too, so a log made only of these never ends in a cut
// line.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Only the sixteenth of the twenty-one lines varies. With an empty command that line is still
// written, so the lines after it keep their places.
std::string Header(const std::string& command) {
  return Lines({"; Corvane Installation Log", "1", "Acme Tool 1.0", "2024", "3", "15", "Acme", "Tool", "1.0",
                "Remove %s", "Remove it?", "Files...", "Registry...", "Removed.", "Left:", command, "1",
                "%APPFOLDER%", "Application folder:", "C:\\Tool", "0"});
}

class UninstallerRunTest : public test::FreshMachine {
 protected:
  // The files, the key and the log in the same folder are what the tests look for afterwards;
  // whatever a log does not name must still be there.
  void SetUp() override {
    test::FreshMachine::SetUp();
    platform::MakeDirectory("C:\\Tool");
    for (const char* name : {"a.exe", "b.dll", "c.txt"}) test::WriteMachineFile(std::string("C:\\Tool\\") + name, "x");
    ASSERT_TRUE(TRegistryKey::Create(platform::hkeyCurrentUser, kToolKey).SetString("V", "x"));
  }

  // The arguments are laid out as for a program: its own name first, then the log, then the
  // switch.
  int Run(const std::string& log, bool silent = true) {
    test::WriteMachineFile(kLog, log);
    std::vector<std::string> arguments{"UnTesselV.exe", kLog};
    if (silent) arguments.push_back("/silent");
    return RunUninstaller(arguments);
  }

  static bool ToolKeyExists() { return TRegistryKey::OpenForReading(platform::hkeyCurrentUser, kToolKey).IsOpen(); }
  // A missing shell log reads as empty text, so a test can demand that no command was started.
  std::string ShellLog() const {
    return std::filesystem::exists(InMachine("shell.log")) ? ReadText(InMachine("shell.log")) : "";
  }
};

TEST_F(UninstallerRunTest, AWholeLogRemovesEverythingItNamesAndItself) {
  EXPECT_EQ(Run(Header("C:\\Tool\\a.exe /quiet") + Lines({"C:\\Windows\\UnTesselV.exe", "C:\\Tool\\a.exe",
                                                          "C:\\Tool\\b.dll", "C:\\Tool\\c.txt", "%%%",
                                                          "HKEY_CURRENT_USER\\Software\\Acme\\Tool\t*", "%%%", "%%%",
                                                          "%%%"})),
            kUninstallRemoved);
  // The folder can only go once the three files and the log itself are gone from it.
  EXPECT_FALSE(platform::DirectoryExists("C:\\Tool"));
  EXPECT_FALSE(ToolKeyExists());
  // The shell log shows each backslash doubled, so the text searched for has two where the command
  // has one.
  EXPECT_NE(ShellLog().find("C:\\\\Tool\\\\a.exe /quiet"), std::string::npos) << "the product's own removal step";
}

TEST_F(UninstallerRunTest, ALogCutShortRemovesOnlyWhatItNames) {
  // The last line of a cut log may be cut itself: it is not used.
  EXPECT_EQ(Run(Header("") + Lines({"C:\\Windows\\UnTesselV.exe", "C:\\Tool\\a.exe"}) + "C:\\Tool\\b.dll"),
            kUninstallRemoved);
  EXPECT_FALSE(platform::FileExists("C:\\Tool\\a.exe"));
  // The path is complete, but it lacks the line end that Lines would have added, so it counts as
  // cut.
  EXPECT_TRUE(platform::FileExists("C:\\Tool\\b.dll"));
  EXPECT_TRUE(platform::FileExists("C:\\Tool\\c.txt"));
  EXPECT_TRUE(ToolKeyExists());
  EXPECT_FALSE(platform::FileExists(kLog));
}

TEST_F(UninstallerRunTest, LinesWithControlCharactersAreNeverActedOn) {
  // Control characters stand in the command, a file line, a registry line and a line of the fourth
  // section. Such lines are passed over without failing the run, which still reports success.
  EXPECT_EQ(Run(Header("C:\\Tool\\a.exe\x1b& format c:") +
                Lines({"C:\\Windows\\UnTesselV.exe", "C:\\Tool\\a.exe\x01", "%%%",
                       "HKEY_CURRENT_USER\\Software\\Acme\\Tool\x0b\t*", "%%%", "%%%", "C:\\Tool\\b.dll\x7f", "%%%"})),
            kUninstallRemoved);
  EXPECT_TRUE(platform::FileExists("C:\\Tool\\a.exe"));
  EXPECT_TRUE(ToolKeyExists());
  EXPECT_EQ(ShellLog(), "");
}

TEST_F(UninstallerRunTest, ASecondUninstallerOfTheSameLogAtOnceRemovesNothing) {
  test::WriteMachineFile(kLog, Header("") + Lines({"C:\\Tool\\a.exe", "%%%", "%%%", "%%%", "%%%"}));
  // The open handle plays the first uninstaller. It has to live past the call below, because its
  // hold on the log is what makes the second run end with an error.
  const platform::File running =
      platform::File::Open(kLog, platform::File::Access::Write, platform::File::Disposition::OpenExisting);
  EXPECT_EQ(RunUninstaller({"UnTesselV.exe", kLog, "/silent"}), kUninstallError);
  EXPECT_TRUE(platform::FileExists("C:\\Tool\\a.exe"));
}

struct RefusedRun {
  // Becomes part of the test's name, so it may hold only letters and digits.
  const char* name;
  std::string log;  // empty: no log at all
  bool silent;
  // Put in the answers file before the run, one reply to a line; silent runs need none.
  std::string answers;
  int exitCode;
};

class RefusedRunTest : public UninstallerRunTest, public testing::WithParamInterface<RefusedRun> {};

TEST_P(RefusedRunTest, RemovesNothing) {
  const RefusedRun& run = GetParam();
  WriteText(InMachine("answers"), run.answers);
  std::vector<std::string> arguments{"UnTesselV.exe", kLog};
  if (run.silent) arguments.push_back("/silent");
  if (!run.log.empty()) test::WriteMachineFile(kLog, run.log);
  EXPECT_EQ(RunUninstaller(arguments), run.exitCode);
  EXPECT_TRUE(platform::FileExists("C:\\Tool\\a.exe"));
  EXPECT_TRUE(ToolKeyExists());
  // A refused run must neither delete the log nor create one where none was.
  EXPECT_EQ(platform::FileExists(kLog), !run.log.empty());
}

// If accepted, this log would remove both a.exe and the key, so their survival in the Declined
// case comes from the answer alone.
const std::string kWholeLog = Header("") + Lines({"C:\\Tool\\a.exe", "%%%", "HKEY_CURRENT_USER\\Software\\Acme\\Tool\t*",
                                                  "%%%", "%%%", "%%%"});

// NotALog has a plausible file section but no header, and that is enough to refuse it. A missing
// log gives the same exit code whether the run is silent or asks.
INSTANTIATE_TEST_SUITE_P(
    Uninstaller, RefusedRunTest,
    testing::Values(RefusedRun{"Declined", kWholeLog, false, "no\n", kUninstallDeclined},
                    RefusedRun{"NoLog", "", true, "", kUninstallError},
                    RefusedRun{"NoLogAsked", "", false, "ok\n", kUninstallError},
                    RefusedRun{"NotALog", Lines({"C:\\Tool\\a.exe", "%%%"}), true, "", kUninstallError}),
    [](const testing::TestParamInfo<RefusedRun>& info) { return info.param.name; });

}  // namespace
}  // namespace corvane
