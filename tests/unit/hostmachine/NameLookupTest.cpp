/*
 * Checks that Windows names find their Linux files without regard to case, also after the folders
 * change outside the runtime. The tests follow one path: look names up, mostly twice so that an
 * answer may be remembered, change the folder through the shell or std::filesystem, then look
 * again and expect the new state. FileExists tells whether a name is found, ResolvePath which
 * stored name was chosen.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;
namespace fs = std::filesystem;

// Names match without regard to case; these change the drive folders behind the runtime's back,
// as another program would, between lookups that the runtime answers from what it has seen.
class NameLookupTest : public FreshMachine {
 protected:
  // The result has the letter case of the disk, which shows which of several matching names was
  // taken.
  std::string StoredPath(const std::string& windowsPath) const {
    return ResolvePath(CurrentMachine(), windowsPath).linuxPath;
  }
  // Looked up more than once, as an installation does.
  static bool SeenTwice(const std::string& windowsPath) {
    // This answer is dropped; the call only gives the runtime something to remember for the
    // second.
    FileExists(windowsPath);
    return FileExists(windowsPath);
  }
  // A failed ASSERT returns from Run only, so the calling test goes on to its next line.
  static void Run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
};

TEST_F(NameLookupTest, NamesMadeAndRemovedByAnotherProgramAreSeen) {
  ASSERT_TRUE(MakeDirectory("C:\\Data"));
  // A miss matters as much as a hit: if the absence is remembered, the file made by touch must
  // still turn up.
  EXPECT_FALSE(SeenTwice("C:\\Data\\readme.txt"));

  Run("touch '" + InMachine("drive_c/Data/ReadMe.TXT") + "'");
  EXPECT_TRUE(FileExists("C:\\Data\\readme.txt"));
  EXPECT_EQ(StoredPath("c:\\data\\README.txt"), InMachine("drive_c/Data/ReadMe.TXT"));

  // A rename leaves the number of entries as it was, so counting them would not reveal this
  // change.
  Run("mv '" + InMachine("drive_c/Data/ReadMe.TXT") + "' '" + InMachine("drive_c/Data/Notes.txt") + "'");
  EXPECT_FALSE(FileExists("C:\\Data\\readme.txt"));
  EXPECT_TRUE(FileExists("C:\\Data\\NOTES.TXT"));

  Run("rm '" + InMachine("drive_c/Data/Notes.txt") + "'");
  EXPECT_FALSE(FileExists("C:\\Data\\notes.txt"));
}

TEST_F(NameLookupTest, TheExactNameWinsElseTheSmallest) {
  ASSERT_TRUE(MakeDirectory("C:\\Data"));
  EXPECT_FALSE(SeenTwice("C:\\Data\\b.Txt"));
  WriteText(InMachine("drive_c/Data/b.txt"), "lower");
  WriteText(InMachine("drive_c/Data/B.TXT"), "upper");
  // No file is spelled b.Txt, so the smallest in byte order is taken: B (0x42) comes before b
  // (0x62). The next line asks for b.txt, which exists exactly and therefore wins over B.TXT.
  EXPECT_EQ(StoredPath("C:\\Data\\b.Txt"), InMachine("drive_c/Data/B.TXT"));
  EXPECT_EQ(StoredPath("C:\\Data\\b.txt"), InMachine("drive_c/Data/b.txt"));

  fs::remove(InMachine("drive_c/Data/B.TXT"));
  EXPECT_EQ(StoredPath("C:\\Data\\b.Txt"), InMachine("drive_c/Data/b.txt"));
}

TEST_F(NameLookupTest, AFolderReplacedIsReadAgain) {
  ASSERT_TRUE(MakeDirectory("C:\\Data"));
  File::Open("C:\\Data\\Old.txt", File::Access::Write, File::Disposition::CreateNew).Close();
  EXPECT_TRUE(SeenTwice("C:\\Data\\old.txt"));
  EXPECT_FALSE(SeenTwice("C:\\Data\\new.txt"));

  // The path C:\Data leads to another folder from here on. What was seen in the old one must now
  // be found under Gone and no longer under Data.
  fs::rename(InMachine("drive_c/Data"), InMachine("drive_c/Gone"));
  WriteText(InMachine("drive_c/Data/New.txt"), "");
  EXPECT_FALSE(FileExists("C:\\Data\\old.txt"));
  EXPECT_TRUE(FileExists("C:\\Data\\new.txt"));
  EXPECT_TRUE(FileExists("C:\\Gone\\OLD.TXT"));
}

TEST_F(NameLookupTest, AFolderAboveMovedIsFollowed) {
  ASSERT_TRUE(MakeDirectory("C:\\A"));
  ASSERT_TRUE(MakeDirectory("C:\\A\\B"));
  File::Open("C:\\A\\B\\x.txt", File::Access::Write, File::Disposition::CreateNew).Close();
  EXPECT_TRUE(SeenTwice("C:\\A\\B\\X.TXT"));
  EXPECT_FALSE(SeenTwice("C:\\A\\B\\y.txt"));

  // Only the upper folder is renamed. B itself and its entries do not change, so looking at B
  // alone would not show that C:\A\B now leads elsewhere.
  fs::rename(InMachine("drive_c/A"), InMachine("drive_c/Moved"));
  WriteText(InMachine("drive_c/A/B/Y.txt"), "");
  EXPECT_FALSE(FileExists("C:\\A\\B\\X.TXT"));
  EXPECT_TRUE(FileExists("C:\\A\\B\\y.txt"));
  EXPECT_TRUE(FileExists("C:\\Moved\\B\\x.TXT"));
}

TEST_F(NameLookupTest, APathThroughALinkFollowsItsTarget) {
  WriteText(InMachine("drive_c/One/File.txt"), "");
  WriteText(InMachine("drive_c/Two/Other.txt"), "");
  fs::create_directory_symlink(InMachine("drive_c/One"), InMachine("drive_c/Link"));
  EXPECT_TRUE(SeenTwice("C:\\Link\\file.txt"));
  EXPECT_FALSE(SeenTwice("C:\\Link\\other.txt"));

  // The link keeps its name and gets another target. Neither One nor Two changes, so their state
  // gives no hint that the answers for C:\Link are out of date.
  fs::remove(InMachine("drive_c/Link"));
  fs::create_directory_symlink(InMachine("drive_c/Two"), InMachine("drive_c/Link"));
  EXPECT_FALSE(FileExists("C:\\Link\\file.txt"));
  EXPECT_TRUE(FileExists("C:\\Link\\other.txt"));
}

TEST_F(NameLookupTest, ManyFoldersStayRight) {
  constexpr int kFolders = 80;
  ASSERT_TRUE(MakeDirectory("C:\\Many"));
  for (int i = 0; i < kFolders; ++i) {
    const std::string folder = "C:\\Many\\F" + std::to_string(i);
    ASSERT_TRUE(MakeDirectory(folder));
    File::Open(folder + "\\Item.txt", File::Access::Write, File::Disposition::CreateNew).Close();
    EXPECT_TRUE(SeenTwice(folder + "\\item.TXT")) << folder;
  }
  // All 80 folders have been looked up by now. The first loses its file and the last gains one,
  // and both changes must be seen; the loop below starts at 1 because F0 no longer has its
  // Item.txt.
  fs::remove(InMachine("drive_c/Many/F0/Item.txt"));
  WriteText(InMachine("drive_c/Many/F79/Extra.TXT"), "");
  EXPECT_FALSE(FileExists("C:\\Many\\F0\\item.txt"));
  EXPECT_TRUE(FileExists("C:\\Many\\F79\\extra.txt"));
  for (int i = 1; i < kFolders; ++i) EXPECT_TRUE(FileExists("C:\\Many\\f" + std::to_string(i) + "\\ITEM.txt")) << i;
}

}  // namespace
}  // namespace corvane::platform::host
