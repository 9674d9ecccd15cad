// Files in use: their new content waits beside them until the next start, which the host machine
// plays through CarryOutPendingRenames; obsolete files are deleted or scheduled for deletion.

#include <string>
#include <vector>

#include "FileCopyFixture.h"
#include "engine/InstallFile.h"
#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "platform/host/PendingRenames.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane {
namespace {

constexpr const char* kTarget = "C:\\App\\lib.dll";
constexpr const char* kWininit = "C:\\Windows\\WININIT.INI";

// Rewrites two pieces of the default settings: the platform line, and the [in-use] heading, which
// comes back with one path per line below it. Files listed there count as held by a program; an
// empty list leaves the bare heading.
std::string MachineIni(const std::string& platformName, const std::vector<std::string>& inUse) {
  std::string inUseLines = "[in-use]";
  for (const auto& path : inUse) inUseLines += "\n" + path;
  return test::DefaultMachineIniWith({{"platform=nt", "platform=" + platformName}, {"[in-use]", inUseLines}});
}

// PendingFileRenameOperations as its strings, the empty one that ends the list left out.
std::vector<std::string> PendingRenames() {
  platform::RegKey key = 0;
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
  if (platform::RegOpen(platform::hkeyLocalMachine, "SYSTEM\\CurrentControlSet\\Control\\Session Manager",
                        platform::keyQueryValue, key) != platform::errSuccess)
    return {};
  // The key is closed before the result is looked at, so that a missing value does not leave it
  // open. A missing key and a missing value both read as no pending renames.
  const bool found = platform::RegQuery(key, "PendingFileRenameOperations", type, data) == platform::errSuccess;
  platform::RegClose(key);
  std::vector<std::string> strings;
  if (!found) return strings;
  std::string current;
  // Each string ends with a zero byte, and one more zero ends the list. Stopping a byte short
  // drops only that last one, so the bytes a, 0, 0, 0 give "a" and "": an empty string within the
  // list has a meaning and must be kept. Writing i + 1 keeps an empty value from wrapping the
  // unsigned size.
  for (std::size_t i = 0; i + 1 < data.size(); ++i) {
    if (data[i] != 0) {
      current += static_cast<char>(data[i]);
      continue;
    }
    strings.push_back(current);
    current.clear();
  }
  return strings;
}

// A test calls PrepareLockedTarget, then InstallFile, then the two Expect helpers in this order:
// the first looks at the waiting state, and the second ends it by carrying out the renames, which
// uses up the temporary file.
class InUseTargets : public FileCopyTest {
 protected:
  // A package with lib.dll, installed over an existing lib.dll that a program holds.
  void PrepareLockedTarget(const std::string& platformName, std::size_t supportCount = 0) {
    Prepare({{"lib.dll", "new content"}}, supportCount, MachineIni(platformName, {kTarget}));
    platform::MakeDirectory("C:\\App");
    test::WriteMachineFile(kTarget, "old content");
  }

  // The one temporary file beside the target, as a Windows path.
  std::string TemporaryFile() {
    const auto names = TemporaryFilesIn("C:\\App");
    // A function that returns a value cannot use ASSERT_EQ, so a wrong count is only recorded
    // here, and the check for an empty list keeps front() from being called on nothing.
    EXPECT_EQ(names.size(), 1u);
    return names.empty() ? "" : "C:\\App\\" + names.front();
  }

  void ExpectTheNewContentWaitsBesideTheTarget(const std::string& temporary) {
    EXPECT_EQ(test::ReadMachineFile(kTarget), "old content");
    EXPECT_EQ(test::ReadMachineFile(temporary), "new content");
    // The packaged time must already be on the temporary file, as the next start does no more than
    // move it into place.
    EXPECT_EQ(LastWriteDosDateTime(temporary), kPackagedTime);
    EXPECT_TRUE(RestartRequired());
    EXPECT_TRUE(context.registerList.empty()) << "a file replaced at the next start is not registered";
  }

  void ExpectTheNextStartPutsItInPlace(const std::string& temporary) {
    platform::host::CarryOutPendingRenames();
    EXPECT_EQ(test::ReadMachineFile(kTarget), "new content");
    EXPECT_FALSE(platform::FileExists(temporary));
  }
};

TEST_F(InUseTargets, OnNtTheTemporaryFileIsMovedOverTheTargetAtTheNextStart) {
  PrepareLockedTarget("nt");
  // Registration is asked for here, so the empty register list checked below shows that it was
  // really held back.
  InstallFile(context, Item(0, kTarget, orAlways, true));

  const std::string temporary = TemporaryFile();
  ExpectTheNewContentWaitsBesideTheTarget(temporary);
  EXPECT_EQ(PendingRenames(), (std::vector<std::string>{"\\??\\" + temporary, "!\\??\\" + std::string(kTarget)}))
      << "the replace mark lets the move overwrite the existing target";
  ExpectTheNextStartPutsItInPlace(temporary);
}

TEST_F(InUseTargets, On9xTheMoveIsARenameLineOfWininit) {
  PrepareLockedTarget("9x");
  InstallFile(context, Item(0, kTarget, orAlways, true));

  const std::string temporary = TemporaryFile();
  ExpectTheNewContentWaitsBesideTheTarget(temporary);
  // The order is the reverse of the NT list: the target stands before the equals sign and the
  // source after it.
  EXPECT_EQ(test::ReadMachineFile(kWininit), "[Rename]\r\n" + std::string(kTarget) + "=" + temporary + "\r\n");
  ExpectTheNextStartPutsItInPlace(temporary);
}

TEST_F(InUseTargets, ASupportFileInUseIsReplacedAtTheNextStartToo) {
  // A support count of 1 covers file index 0, so lib.dll is now a support file; the outcome must
  // match that of an ordinary file.
  PrepareLockedTarget("nt", 1);
  InstallFile(context, Item(0, kTarget, orAlways, true));

  const std::string temporary = TemporaryFile();
  ExpectTheNewContentWaitsBesideTheTarget(temporary);
  ExpectTheNextStartPutsItInPlace(temporary);
}

class ObsoleteFiles : public FileCopyTest {};

TEST_F(ObsoleteFiles, DeletingTheLastFileRemovesTheFoldersItEmptied) {
  Prepare({});
  CreateFolderChain("C:\\Program Files\\Orchard\\Pear\\bin");
  test::WriteMachineFile("C:\\Program Files\\Orchard\\Pear\\bin\\old.dll", "old");
  test::WriteMachineFile("C:\\Program Files\\Orchard\\other.txt", "stays");

  // bin and Pear are left empty and go, while other.txt keeps Orchard and ends the walk upwards.
  DeleteFileOrAtRestart(parts.systemFolders, "C:\\Program Files\\Orchard\\Pear\\bin\\old.dll");

  EXPECT_FALSE(platform::DirectoryExists("C:\\Program Files\\Orchard\\Pear"));
  EXPECT_TRUE(platform::FileExists("C:\\Program Files\\Orchard\\other.txt"));
}

TEST_F(ObsoleteFiles, AFileThatIsGoneNeedsNothing) {
  // On 9x a needless scheduled deletion would show up as a WININIT.INI, so the absence of that
  // file proves that nothing was scheduled.
  Prepare({}, 0, MachineIni("9x", {}));
  DeleteFileOrAtRestart(parts.systemFolders, "C:\\App\\gone.dll");
  EXPECT_FALSE(platform::FileExists(kWininit));
}

TEST_F(ObsoleteFiles, OnNtALockedFileIsDeletedAtTheNextStart) {
  Prepare({}, 0, MachineIni("nt", {"C:\\App\\one.dll"}));
  platform::MakeDirectory("C:\\App");
  test::WriteMachineFile("C:\\App\\one.dll", "locked");

  DeleteFileOrAtRestart(parts.systemFolders, "C:\\App\\one.dll");

  // A deletion is a pair whose destination is empty, which is why PendingRenames keeps empty
  // strings.
  EXPECT_EQ(PendingRenames(), (std::vector<std::string>{"\\??\\C:\\App\\one.dll", ""}));
  EXPECT_FALSE(RestartRequired()) << "a deletion alone asks for no restart";
  platform::host::CarryOutPendingRenames();
  EXPECT_FALSE(platform::FileExists("C:\\App\\one.dll"));
}

TEST_F(ObsoleteFiles, On9xLockedFilesAddNulLinesBesideTheEarlierOnes) {
  Prepare({}, 0, MachineIni("9x", {"C:\\App\\one.dll", "C:\\App\\two.dll"}));
  platform::MakeDirectory("C:\\App");
  test::WriteMachineFile("C:\\App\\one.dll", "locked");
  test::WriteMachineFile("C:\\App\\two.dll", "locked");
  // An entry that was there before must survive with its place and text unchanged.
  test::WriteMachineFile(kWininit, "[Rename]\r\nC:\\DEST.TXT=C:\\SOURCE.TXT\r\n");

  DeleteFileOrAtRestart(parts.systemFolders, "C:\\App\\one.dll");
  DeleteFileOrAtRestart(parts.systemFolders, "C:\\App\\two.dll");

  // NUL in place of a target means deletion. Both lines have the same key, so setting a key's
  // value in the usual INI way would replace the first deletion with the second; each has to be
  // added as a line of its own.
  EXPECT_EQ(test::ReadMachineFile(kWininit),
            "[Rename]\r\nC:\\DEST.TXT=C:\\SOURCE.TXT\r\nNUL=C:\\App\\one.dll\r\nNUL=C:\\App\\two.dll\r\n");
  // C:\SOURCE.TXT was never created, so the first line has nothing to move, and the deletions
  // after it must still be carried out.
  platform::host::CarryOutPendingRenames();
  EXPECT_FALSE(platform::FileExists("C:\\App\\one.dll"));
  EXPECT_FALSE(platform::FileExists("C:\\App\\two.dll"));
}

TEST_F(ObsoleteFiles, RemoveEmptyFoldersStopsAtTheFirstFolderItCannotRemove) {
  Prepare({});
  CreateFolderChain("C:\\Data\\a\\b");
  test::WriteMachineFile("C:\\Data\\keep.txt", "stays");

  RemoveEmptyFolders("C:\\Data\\a\\b");  // no trailing backslash: not a folder to walk
  EXPECT_TRUE(platform::DirectoryExists("C:\\Data\\a\\b"));

  // With the trailing backslash the walk starts at b, removes it and then a, and ends at Data,
  // which keep.txt holds.
  RemoveEmptyFolders("C:\\Data\\a\\b\\");
  EXPECT_FALSE(platform::DirectoryExists("C:\\Data\\a"));
  EXPECT_TRUE(platform::DirectoryExists("C:\\Data"));

  // From the root there is no folder to walk up through, and those below it must stay.
  RemoveEmptyFolders("C:\\");
  EXPECT_TRUE(platform::DirectoryExists("C:\\Data"));
}

}  // namespace
}  // namespace corvane
