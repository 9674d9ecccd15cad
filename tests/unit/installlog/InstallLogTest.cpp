// The log writer over an earlier installation's log: the earlier log stays whole until the new one
// is complete, whatever ends the run before.

#include "engine/InstallLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane {
namespace {

constexpr const char* kFolder = "C:\\Pear";
const std::string kLog = std::string(kFolder) + "\\Tessel.log";
const std::string kEarlierLog = "; earlier log\r\n1\r\n";

// Lines enough to pass the writer's 64 KiB buffer more than once.
constexpr int kManyLines = 5000;
std::string FileLine(int number) { return "C:\\Pear\\file" + std::to_string(number) + ".txt"; }

class InstallLogTest : public ::testing::Test {
 protected:
  void SetUp() override { UseMachineWithEarlierLog(""); }

  // A machine whose drive C: has `machineIni`'s room, and the earlier log in kFolder.
  static void UseMachineWithEarlierLog(const std::string& machineIni) {
    test::UseFreshMachine(machineIni);
    ASSERT_TRUE(platform::MakeDirectory(kFolder));
    test::WriteMachineFile(kLog, kEarlierLog);
  }

  static std::vector<std::string> FolderNames() {
    std::vector<std::string> names;
    for (const platform::DirectoryEntry& entry : platform::ListDirectory(kFolder)) names.push_back(entry.name);
    return names;
  }

  static void ExpectOnlyTheEarlierLog() {
    EXPECT_TRUE(test::ReadMachineFile(kLog) == kEarlierLog) << "the earlier log is whole";
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"Tessel.log"}) << "no unfinished log is left";
  }
};

// Room for the first 64 KiB of the log, not for the second.
class InstallLogOnAFullDisk : public InstallLogTest {
 protected:
  void SetUp() override { UseMachineWithEarlierLog(test::DefaultMachineIniWith({{"free=107374182400", "free=100000"}})); }
};

TEST_F(InstallLogTest, TheEarlierLogStaysWholeUntilTheNewOneIsClosed) {
  TInstallLog log;
  log.Create(kLog);
  std::string expected;
  for (int number = 0; number < kManyLines; ++number) {
    log.WriteLine(FileLine(number));
    expected += FileLine(number) + "\r\n";
  }
  EXPECT_TRUE(test::ReadMachineFile(kLog) == kEarlierLog) << "the earlier log is whole";
  EXPECT_EQ(FolderNames().size(), 2u) << "the log and the unfinished one";

  log.Close();
  EXPECT_TRUE(test::ReadMachineFile(kLog) == expected);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Tessel.log"});
}

TEST_F(InstallLogTest, ALogThatIsNeverClosedLeavesTheEarlierOne) {
  {
    TInstallLog log;
    log.Create(kLog);
    for (int number = 0; number < kManyLines; ++number) log.WriteLine(FileLine(number));
  }
  ExpectOnlyTheEarlierLog();
}

TEST_F(InstallLogOnAFullDisk, AfterAFailedWriteTheLogIsDroppedAndTheEarlierOneKept) {
  TInstallLog log;
  log.Create(kLog);
  ASSERT_THROW(
      for (int number = 0; number < 2 * kManyLines; ++number) log.WriteLine(FileLine(number)), EInOutError);

  // The next line could only follow a gap, so neither it nor the end may be written.
  EXPECT_THROW(log.WriteLine("after the gap"), EInOutError);
  EXPECT_THROW(log.Close(), EInOutError);
  ExpectOnlyTheEarlierLog();
}

TEST_F(InstallLogTest, UnfinishedLogsThatRunsLeftAreRemoved) {
  test::WriteMachineFile(kLog + ".1F.tmp", "; earlier log\r\n1\r\nC:\\Pe");
  test::WriteMachineFile(kLog + ".2A.TMP", "");
  test::WriteMachineFile(std::string(kFolder) + "\\Tessel2.log.3.tmp", "another log's, left to its own next run");
  TInstallLog log;
  log.Create(kLog);
  log.WriteLine("new");
  log.Close();
  EXPECT_EQ(test::ReadMachineFile(kLog), "new\r\n");
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"Tessel.log", "Tessel2.log.3.tmp"}));
}

// Two runs at once: each writes a file of its own, and the log is whichever completed last.
TEST_F(InstallLogTest, TwoLogsWrittenAtOnceEachStayWhole) {
  TInstallLog first, second;
  first.Create(kLog);
  second.Create(kLog);
  std::string secondLines;
  for (int number = 0; number < kManyLines; ++number) {
    first.WriteLine("first " + FileLine(number));
    second.WriteLine("second " + FileLine(number));
    secondLines += "second " + FileLine(number) + "\r\n";
  }
  first.Close();
  second.Close();
  EXPECT_TRUE(test::ReadMachineFile(kLog) == secondLines) << "the second log, whole";
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Tessel.log"});
}

// Before any file is installed, as creating the log in its place would fail.
TEST_F(InstallLogTest, AnEarlierLogThatCannotBeReplacedFailsTheCreation) {
  ASSERT_TRUE(platform::ChangeFileAttributes(kLog, platform::attrReadOnly));
  TInstallLog log;
  EXPECT_THROW(log.Create(kLog), EInOutError);
  ExpectOnlyTheEarlierLog();
}

}  // namespace
}  // namespace corvane
