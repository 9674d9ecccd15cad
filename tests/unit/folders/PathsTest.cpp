/*
 * Checks the path helpers against tables of input and expected result, and the creation of folder
 * chains against a machine's drives. The table tests compare strings alone and set up no machine.
 * The folder tests call UseFreshMachine first, so that folders left by one cannot make another
 * succeed.
 */
#include "folders/Paths.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

using test::UseFreshMachine;

TEST(ExtractFileDriveTest, GivesDriveOrServerAndShare) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Windows", "C:"},
      {"d:", "d:"},
      {"\\\\server\\share\\Setup\\Product.exe", "\\\\server\\share"},
      {"\\\\server\\share", "\\\\server\\share"},
      {"\\\\server", "\\\\server"},
      {"\\Windows", ""},
      {"Setup\\Product.exe", ""},
      {"", ""},
  };
  for (const auto& [path, drive] : cases) EXPECT_EQ(ExtractFileDrive(path), drive) << path;
}

TEST(IsAbsolutePathTest, ADriveWithItsBackslashOrAServerWithItsShare) {
  const std::pair<const char*, bool> cases[] = {
      {"C:\\", true},
      {"c:\\Program Files\\App\\", true},
      {"\\\\server\\share", true},
      {"\\\\server\\share\\dir\\", true},
      {"C:", false},  // the current folder of drive C:
      {"C:dir\\", false},
      {"\\Windows\\", false},  // the root of the current drive
      {"%APPFOLDR%\\doc\\", false},
      {"doc\\", false},
      {"", false},
      {"\\\\server", false},
      {"\\\\server\\", false},
      {"\\\\\\share", false},
      {"1:\\x", false},
  };
  for (const auto& [path, absolute] : cases) EXPECT_EQ(IsAbsolutePath(path), absolute) << path;
}

// The extension starts at the last dot of the name, so "Acme.tar.gz" loses ".gz" alone. A name
// without a dot gets the extension appended, also when it follows a drive directly as in "C:Acme".
TEST(ChangeFileExtTest, ReplacesOrAppendsTheNamesExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Menu\\Acme.lnk", "C:\\Menu\\Acme.pif"},
      {"C:\\Menu\\Acme.tar.gz", "C:\\Menu\\Acme.tar.pif"},
      {"C:\\Menu.d\\Acme", "C:\\Menu.d\\Acme.pif"},  // a dot in the folder is not the name's
      {"C:Acme", "C:Acme.pif"},
  };
  for (const auto& [path, changed] : cases) EXPECT_EQ(ChangeFileExt(path, ".pif"), changed) << path;
}

TEST(CreateFolderChainTest, DriveRootsSucceedWithoutCreatingAnything) {
  UseFreshMachine();
  // Q: is no drive of the machine: only the length rule can make these succeed.
  for (const char* root : {"Q:", "Q:\\", "C:", "C:\\"}) EXPECT_TRUE(CreateFolderChain(root)) << root;
  // The successes above must not have made a root for the missing drive.
  EXPECT_FALSE(FolderExists("Q:\\"));
}

TEST(CreateFolderChainTest, CreatesEveryMissingParent) {
  UseFreshMachine();
  ASSERT_TRUE(CreateFolderChain("C:\\Chain\\Inner\\Leaf\\"));
  for (const char* folder : {"C:\\Chain", "C:\\Chain\\Inner", "C:\\Chain\\Inner\\Leaf"}) {
    EXPECT_TRUE(FolderExists(folder)) << folder;
  }
  // A chain that is already there counts as success.
  EXPECT_TRUE(CreateFolderChain("C:\\Chain\\Inner"));
}

TEST(CreateFolderChainTest, FailsBelowAFileAndOnAMissingDrive) {
  UseFreshMachine();
  // A plain file takes the name that the chain below needs for a folder. It is closed at once, so
  // that no open handle plays a part in the failure.
  platform::File::Open("C:\\Blocker", platform::File::Access::Write, platform::File::Disposition::CreateNew).Close();
  EXPECT_FALSE(CreateFolderChain("C:\\Blocker\\Sub\\Leaf"));
  // Unlike the bare root "Q:\", which succeeds, a folder below it needs the drive.
  EXPECT_FALSE(CreateFolderChain("Q:\\Folder"));
}

}  // namespace
}  // namespace corvane
