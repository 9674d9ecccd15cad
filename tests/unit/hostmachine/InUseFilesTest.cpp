/*
 * Checks that a file in use can be read and copied from, while writing, removing, moving or
 * replacing it fails with errSharingViolation. The one test runs for two machine.ini texts: the
 * file listed under [in-use], and the file named as the machine's own executable by self=.
 */
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

// A file another program holds, or the runtime's own executable while it runs.
class InUseFiles : public FreshMachine, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    WriteMachineIni(GetParam());
    WriteText(InMachine("drive_c/App/app.exe"), "running");
  }
  static constexpr const char* kRunning = "C:\\App\\app.exe";
};

// Both texts spell the path in another case than kRunning, so the match has to ignore case.
INSTANTIATE_TEST_SUITE_P(ListedOrSelf, InUseFiles,
                         ::testing::Values("[in-use]\nc:\\app\\APP.EXE\n", "[system]\nself=c:\\app\\APP.EXE\n"));

TEST_P(InUseFiles, CanBeReadButNotChanged) {
  File reader = File::Open(kRunning, File::Access::Read, File::Disposition::OpenExisting);
  EXPECT_EQ(reader.Size(), 7);
  reader.Close();

  for (auto access : {File::Access::Write, File::Access::ReadWrite}) {
    EXPECT_FALSE(File::TryOpen(kRunning, access, File::Disposition::OpenExisting));
    EXPECT_EQ(LastError(), errSharingViolation);
  }
  EXPECT_FALSE(RemoveFile(kRunning));
  EXPECT_EQ(LastError(), errSharingViolation);
  EXPECT_FALSE(MoveFileWithFlags(kRunning, "C:\\App\\old.exe", 0));
  EXPECT_EQ(LastError(), errSharingViolation);

  // new.exe is not in use, so the refusals below come from the target. moveReplaceExisting rules
  // out that the move fails merely because app.exe exists.
  File::Open("C:\\App\\new.exe", File::Access::Write, File::Disposition::CreateNew).Close();
  EXPECT_FALSE(CopyFileTo("C:\\App\\new.exe", kRunning, false));
  EXPECT_EQ(LastError(), errSharingViolation);
  EXPECT_FALSE(MoveFileWithFlags("C:\\App\\new.exe", kRunning, moveReplaceExisting));
  EXPECT_EQ(LastError(), errSharingViolation);

  // As the source of a copy the file is only read, so this passes.
  EXPECT_TRUE(CopyFileTo(kRunning, "C:\\App\\copy.exe", false));
  EXPECT_EQ(ReadText(InMachine("drive_c/App/app.exe")), "running");
}

}  // namespace
}  // namespace corvane::platform::host
