/*
 * Checks how a drive's free and used bytes are counted while files are written, copied, moved,
 * truncated and removed, and how the count reaches machine.ini. The fixture gives C 100 free bytes
 * and D 1000, so a few dozen bytes are enough to fill C. Tests read the count from the ini after a
 * commit or from Space() of the open machine, and call UseMachine on the same folder to close one
 * run and start the next.
 */
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"
#include "platform/host/IniFile.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

class SmallDisk : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    // The comment line and the blank line matter too: WritesStopAtTheFreeBytes checks that they
    // survive a commit.
    WriteMachineIni("[drive C]\n; a small disk\nfree=100\n\n[drive D]\ntype=removable\nfree=1000\n");
  }

  // The count runs in memory until it is committed.
  std::string FreeInIni(char drive) const {
    CurrentMachine().CommitSpace();
    return IniFile(ReadText(InMachine("machine.ini"))).Get(std::string("drive ") + drive, "free").value_or("<none>");
  }

  static void WriteBytes(File& file, std::size_t count) {
    const std::string bytes(count, 'x');
    file.Write(bytes.data(), bytes.size());
  }
};

TEST_F(SmallDisk, WritesStopAtTheFreeBytes) {
  File file = File::Open("C:\\big.bin", File::Access::Write, File::Disposition::CreateNew);
  WriteBytes(file, 60);
  // 60 of the 100 bytes are taken, so 50 more do not fit. The size check below shows that the
  // refused write leaves nothing behind, not even the 40 bytes that had room.
  try {
    WriteBytes(file, 50);
    ADD_FAILURE() << "wrote beyond the free bytes";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.code(), errDiskFull);
    EXPECT_STREQ(error.what(), "There is not enough space on the disk.");
  }
  EXPECT_EQ(file.Size(), 60);
  file.Seek(0);
  WriteBytes(file, 60);  // overwriting takes no more room
  file.Close();
  EXPECT_EQ(FreeInIni('C'), "40");
  // The commit changes free= in place and puts used= right below it.
  EXPECT_NE(ReadText(InMachine("machine.ini")).find("; a small disk\nfree=40\nused=60\n\n[drive D]"), std::string::npos)
      << "the rest of machine.ini stays as written";
}

TEST_F(SmallDisk, RemovingTruncatingAndCopyingCount) {
  File::Open("C:\\a.bin", File::Access::Write, File::Disposition::CreateNew).Write(std::string(60, 'a').data(), 60);
  // C has 40 bytes left and the copy needs 60; the refused copy must not leave a partial b.bin.
  EXPECT_FALSE(CopyFileTo("C:\\a.bin", "C:\\b.bin", false));
  EXPECT_EQ(LastError(), errDiskFull);
  EXPECT_FALSE(FileExists("C:\\b.bin"));
  EXPECT_TRUE(CopyFileTo("C:\\a.bin", "D:\\a.bin", false));
  EXPECT_EQ(FreeInIni('D'), "940");

  // CreateAlways empties the existing file, which gives its 60 bytes back: 40 + 60 = 100.
  File::Open("C:\\a.bin", File::Access::Write, File::Disposition::CreateAlways).Close();
  EXPECT_EQ(FreeInIni('C'), "100");
  // The move takes 60 bytes from C and returns them to D. The emptied a.bin still exists on C,
  // hence moveReplaceExisting.
  EXPECT_TRUE(MoveFileWithFlags("D:\\a.bin", "C:\\a.bin", moveReplaceExisting | moveCopyAllowed));
  EXPECT_EQ(FreeInIni('C'), "40");
  EXPECT_EQ(FreeInIni('D'), "1000");
  EXPECT_TRUE(RemoveFile("C:\\a.bin"));
  EXPECT_EQ(FreeInIni('C'), "100");
}

TEST_F(SmallDisk, TheCountIsStoredWhenTheMachineCloses) {
  File::Open("C:\\a.bin", File::Access::Write, File::Disposition::CreateNew).Write(std::string(30, 'a').data(), 30);
  UseMachine(folder_);  // as the end of the process closes it
  // Read without FreeInIni, whose commit could hide that the closing machine had stored nothing.
  EXPECT_EQ(IniFile(ReadText(InMachine("machine.ini"))).Get("drive C", "free"), "70");
  EXPECT_EQ(CurrentMachine().Space().Free('C'), 70u);
}

TEST_F(SmallDisk, WhatTheDriveHoldsNowCountsThoughNoRunStoredIt) {
  // Opens the machine while the file is not there yet, so its 30 bytes are a change since that
  // open and come off the 100.
  CurrentMachine();
  WriteText(InMachine("drive_c/killed.bin"), std::string(30, 'k'));  // a run killed before it stored its count
  UseMachine(folder_);
  EXPECT_EQ(CurrentMachine().Space().Free('C'), 70u);
  const IniFile stored(ReadText(InMachine("machine.ini")));
  // Stored at the open, though this run changes nothing on the drive.
  EXPECT_EQ(stored.Get("drive C", "free"), "70");
  EXPECT_EQ(stored.Get("drive C", "used"), "30");
  std::filesystem::remove(InMachine("drive_c/killed.bin"));  // and someone removes the file
  // used=30 is stored but those bytes are gone from the drive, so this open gives them back: 70 +
  // 30 = 100.
  UseMachine(folder_);
  EXPECT_EQ(CurrentMachine().Space().Free('C'), 100u);
}

TEST_F(SmallDisk, CountsGoOntoWhatOtherRunsStoredMeanwhile) {
  File::Open("C:\\mine.bin", File::Access::Write, File::Disposition::CreateNew).Write(std::string(30, 'm').data(), 30);
  WriteText(InMachine("drive_c/theirs.bin"), std::string(20, 't'));
  // Plays another run that wrote 20 bytes and stored 100 - 20 = 80, while this run still holds 30
  // bytes uncommitted.
  IniFile theirs(ReadText(InMachine("machine.ini")));
  theirs.Set("drive C", "free", "80");
  theirs.Set("drive C", "used", "20");
  WriteText(InMachine("machine.ini"), theirs.Text());

  // This run takes its 30 off the stored 80. Storing its own total would give 70 and lose the
  // other run's 20.
  EXPECT_EQ(FreeInIni('C'), "50");
  UseMachine(folder_);
  EXPECT_EQ(CurrentMachine().Space().Free('C'), 50u);
}

TEST_F(SmallDisk, MovesBetweenDrivesNeedCopyAllowed) {
  File::Open("D:\\x.bin", File::Access::Write, File::Disposition::CreateNew).Close();
  // The file is empty, so lack of space cannot be the reason for the refusal.
  EXPECT_FALSE(MoveFileWithFlags("D:\\x.bin", "C:\\x.bin", 0));
  EXPECT_EQ(LastError(), errNotSameDevice);
  EXPECT_TRUE(FileExists("D:\\x.bin"));
}

}  // namespace
}  // namespace corvane::platform::host
