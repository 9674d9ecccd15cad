/*
 * Checks how TFileRemover treats shared, busy, read-only and missing files, and an uninstaller
 * that several products use. The count of a shared file lies in the registry, while a journal file
 * notes which counts a product's removal has already lowered. The tests run the remover with
 * different journals to stand for a repeated run or another product, then compare the outcome with
 * the count and the file on disk.
 */
#include <gtest/gtest.h>

#include "engine/RegistryKey.h"
#include "engine/SharedFiles.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "uninstall/FileRemoval.h"

namespace corvane {
namespace {

constexpr const char* kShared = "C:\\Windows\\System32\\shared.dll";
constexpr const char* kBusy = "C:\\Tool\\busy.dll";
constexpr const char* kUninstaller = "C:\\Windows\\UnTesselV.exe";
constexpr const char* kJournal = "C:\\Tool\\Tessel.log.removed";

// Gives std::nullopt when the file has no count, which is distinct from a count of 0.
std::optional<std::int32_t> Count(const std::string& path) {
  return ReadSharedCount(TRegistryKey::OpenForReading(platform::hkeyLocalMachine, kSharedDllsKey), path);
}

void SetCount(const std::string& path, std::uint32_t count) {
  ASSERT_TRUE(TRegistryKey::Open(platform::hkeyLocalMachine, kSharedDllsKey).SetDWord(path, count));
}

class FileRemovalTest : public test::FreshMachine {
 protected:
  void SetUp() override {
    // The base class goes first, as the ini file, the folder and the files below belong to the
    // fresh machine.
    test::FreshMachine::SetUp();
    // Adds the busy file to the machine's in-use section, which makes its removal end as
    // AtRestart.
    WriteMachineIni(test::DefaultMachineIniWith({{"[in-use]", std::string("[in-use]\n") + kBusy}}));
    platform::MakeDirectory("C:\\Tool");
    for (const char* path : {kShared, kBusy, kUninstaller}) test::WriteMachineFile(path, "MZ");
  }

  TSystemFolders folders_ = ResolveSystemFolders();
  TCountJournal journal_{kJournal};
};

TEST_F(FileRemovalTest, ACountedFileIsCountedDownAndGoesWithItsLastCount) {
  SetCount(kShared, 2);
  EXPECT_EQ(TFileRemover(folders_, journal_).Remove(kShared), TFileOutcome::Kept);
  EXPECT_EQ(Count(kShared), 1);
  EXPECT_TRUE(platform::FileExists(kShared));
  // journal_ already lists the file, and with it the count would stay at 1. A second product has
  // its own journal, so its removal takes the last count and the file with it.
  TCountJournal otherProducts("C:\\Other\\Tessel.log.removed");
  EXPECT_EQ(TFileRemover(folders_, otherProducts).Remove(kShared), TFileOutcome::Removed);
  EXPECT_EQ(Count(kShared), std::nullopt);
  EXPECT_FALSE(platform::FileExists(kShared));
}

TEST_F(FileRemovalTest, ARunAgainAfterAKillDoesNotLowerACountTwice) {
  SetCount(kShared, 3);
  EXPECT_EQ(TFileRemover(folders_, journal_).Remove(kShared), TFileOutcome::Kept);
  // A new journal object on the same path stands for the next run. It finds the file listed, so
  // the count stays at 2.
  TCountJournal again(kJournal);
  EXPECT_EQ(TFileRemover(folders_, again).Remove(kShared), TFileOutcome::Kept);
  EXPECT_EQ(Count(kShared), 2);
  // A line cut short by a kill names no file: its count had not been lowered yet.
  test::WriteMachineFile(kJournal, kShared);
  TCountJournal cut(kJournal);
  EXPECT_EQ(TFileRemover(folders_, cut).Remove(kShared), TFileOutcome::Kept);
  EXPECT_EQ(Count(kShared), 1);
}

TEST_F(FileRemovalTest, AFileInUseGoesAtTheNextStartAndAReadOnlyOneIsAnItemLeft) {
  TFileRemover remover(folders_, journal_);
  EXPECT_EQ(remover.Remove(kBusy), TFileOutcome::AtRestart);
  std::uint32_t type = 0;
  std::vector<std::uint8_t> pending;
  platform::RegKey key = 0;
  ASSERT_EQ(platform::RegOpen(platform::hkeyLocalMachine, "SYSTEM\\CurrentControlSet\\Control\\Session Manager",
                              platform::keyRead, key),
            platform::errSuccess);
  // Windows keeps the renames and deletions for the next start in this value, so its presence
  // shows that the removal was really scheduled.
  EXPECT_EQ(platform::RegQuery(key, "PendingFileRenameOperations", type, pending), platform::errSuccess);
  platform::RegClose(key);

  // This test sets no count for the file, so the read-only attribute is what stops its removal.
  ASSERT_TRUE(platform::ChangeFileAttributes(kShared, platform::attrReadOnly));
  EXPECT_EQ(remover.Remove(kShared), TFileOutcome::Failed);
  EXPECT_TRUE(platform::FileExists(kShared));
  EXPECT_EQ(remover.Remove("C:\\Tool\\never-there.dll"), TFileOutcome::Missing);
}

TEST_F(FileRemovalTest, TheUninstallerStaysWhileAnotherProductsRegistrationNamesIt) {
  ASSERT_TRUE(TRegistryKey::Create(platform::hkeyLocalMachine,
                                   "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other")
                  .SetString("UninstallString", std::string(kUninstaller) + " \"C:\\Other\\Tessel.log\""));
  TFileRemover remover(folders_, journal_);
  // For Tool, the registration of Other still names the uninstaller, so it stays. For Other, that
  // same entry is its own and does not hold the file back.
  EXPECT_EQ(remover.RemoveUninstaller(kUninstaller, "Tool"), TFileOutcome::Kept);
  EXPECT_EQ(remover.RemoveUninstaller(kUninstaller, "Other"), TFileOutcome::Removed);
}

}  // namespace
}  // namespace corvane
