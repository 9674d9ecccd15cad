/*
 * Builds component folder trees in memory and checks how DecodeFolderContents turns their packed
 * item bytes into copy, shortcut and web shortcut lists. AddFolder makes the tree, the item
 * helpers make the bytes, and Decode runs the decoder over both with the files from TestFiles. The
 * decoder has two outputs: the lists it fills, and the installed path it records in each file it
 * meets. The expected order of the lists therefore depends on the order in which folders are
 * walked.
 */
#include <gtest/gtest.h>

#include "SectionBytes.h"
#include "package/FolderContents.h"

namespace corvane::test {
namespace {

// Adds a subfolder under `text` and returns it.
TComponentFolder& AddFolder(TComponentFolder& parent, const std::string& text, const std::string& sourceName,
                            const std::string& contents, bool shared = false) {
  auto folder = std::make_unique<TComponentFolder>();
  folder->sourceName = sourceName;
  folder->contents = contents;
  folder->shared = shared;
  // The entry holds a pointer to the folder, so the returned reference stays valid when later
  // siblings make the vector grow.
  parent.subfolders.push_back({text, std::move(folder)});
  return *parent.subfolders.back().object;
}

// The tests refer to these files by position: 1 is app.exe, 2 is help.chm and 3 is lib.dll.
TPackagedFiles TestFiles() {
  std::vector<TPackagedFile> files(5);
  const char* names[] = {"readme.txt", "app.exe", "help.chm", "lib.dll", "noext"};
  for (std::size_t index = 0; index < files.size(); ++index) files[index].name = names[index];
  return TPackagedFiles(std::move(files), 1);
}

// The files are passed by reference because decoding writes their installed paths, which the
// caller checks afterwards. The root's path is empty, so a first-level folder's path is just its
// own text.
TFolderContentsLists Decode(const TComponentFolder& root, TPackagedFiles& files) {
  TFolderContentsLists lists;
  DecodeFolderContents(root, "", files, lists);
  return lists;
}

TEST(DecodeFolderContents, KeepsTheCopyListOrderedByFileIndexAndTheLastInstalledPath) {
  TComponentFolder root;
  TComponentFolder& app = AddFolder(root, "C:\\App", "%APPFOLDER%",
                                    FileItem(0, 3) + FileItem(0, 1) + ShortcutItem(1, "App") + FileItem(1, 3));
  AddFolder(app, "Sub", "Sub", FileItem(0, 2) + ShortcutItem(2, "Help"));
  AddFolder(root, "D:\\Other\\", "%SETUPFOLDER%", FileItem(2, 1));
  AddFolder(root, "E:\\Empty", "%EMPTY%", "");
  TPackagedFiles files = TestFiles();
  const TFolderContentsLists lists = Decode(root, files);

  struct Expected {
    std::uint16_t index;
    std::uint8_t rule;
    const char* path;
  };
  // Entries with the same file index stay in the order they were decoded: file 1 comes from C:\App
  // before D:\Other, and file 3 has rule 0 before rule 1. The last one decoded sets the installed
  // path, so file 1 ends with D:\Other\app.exe although its rule there is orNever. A folder text
  // that already ends in a backslash gets no second one.
  const Expected expected[] = {{1, orAlways, "C:\\App\\app.exe"},
                               {1, orNever, "D:\\Other\\app.exe"},
                               {2, orAlways, "C:\\App\\Sub\\help.chm"},
                               {3, orAlways, "C:\\App\\lib.dll"},
                               {3, orOlder, "C:\\App\\lib.dll"}};
  ASSERT_EQ(lists.copyList.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lists.copyList[i].fileIndex, expected[i].index);
    EXPECT_EQ(lists.copyList[i].overwriteRule, expected[i].rule);
    EXPECT_EQ(lists.copyList[i].targetPath, expected[i].path);
  }
  EXPECT_EQ(files.At(0).installedPath, "");
  EXPECT_EQ(files.At(1).installedPath, "D:\\Other\\app.exe");
  EXPECT_EQ(files.At(2).installedPath, "C:\\App\\Sub\\help.chm");
  // Subfolders come before the folder's own items.
  ASSERT_EQ(lists.shortcutList.size(), 2u);
  EXPECT_EQ(lists.shortcutList[0].shortcutName, "Help");
  EXPECT_EQ(lists.shortcutList[1].shortcutName, "App");
}

TEST(DecodeFolderContents, FileItemFlagsAndTheFolderFlag) {
  struct Case {
    std::uint8_t flags;
    std::uint8_t rule;
    bool kept;
    bool registerFile;
  };
  // The low two bits are the overwrite rule, 0x4 keeps the file at uninstall and 0x8 registers it,
  // so 0xF gives rule 3 with both set. The shared mark comes from the folder, not from the item.
  const Case cases[] = {{0x0, 0, false, false},
                        {0x3, 3, false, false},
                        {0x4, 0, true, false},
                        {0x8, 0, false, true},
                        {0xF, 3, true, true}};
  std::string contents;
  // The items all name file 0, so sorting by file index leaves them in the order of the cases and
  // the two can be compared by position.
  for (std::uint16_t i = 0; i < std::size(cases); ++i) contents += FileItem(cases[i].flags, 0);
  TComponentFolder root;
  AddFolder(root, "C:\\Shared", "%COMMONFILES%", contents, true);
  TPackagedFiles files = TestFiles();
  const TFolderContentsLists lists = Decode(root, files);

  ASSERT_EQ(lists.copyList.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lists.copyList[i].overwriteRule, cases[i].rule);
    EXPECT_EQ(lists.copyList[i].keptAtUninstall, cases[i].kept);
    EXPECT_EQ(lists.copyList[i].registerFile, cases[i].registerFile);
    EXPECT_TRUE(lists.copyList[i].shared);
  }
}

TEST(DecodeFolderContents, BuildsShortcutAndWebShortcutRecords) {
  TComponentFolder root;
  AddFolder(root, "C:\\Menu", "%PROGRAMSMENU%",
            ShortcutItem(1, "", 0xF3, 2) + ShortcutItem(4, "Tool") +
                WebItem("http://example.com/", "Example Site", 0x21, 3) + WebItem("http://x/", "X", 0, kNoFileIndex));
  TPackagedFiles files = TestFiles();
  const TFolderContentsLists lists = Decode(root, files);

  ASSERT_EQ(lists.shortcutList.size(), 2u);
  // With an empty name the link is called after its target, app.exe giving app.lnk, while
  // shortcutName stays empty. Only the low four bits of 0xF3 count towards the icon index, which
  // gives 3; in the web shortcut below, 0x21 gives 1.
  const TShortcutData& unnamed = lists.shortcutList[0];
  EXPECT_EQ(unnamed.targetFile, 1);
  EXPECT_EQ(unnamed.linkPath, "C:\\Menu\\app.lnk");
  EXPECT_EQ(unnamed.shortcutName, "");
  EXPECT_EQ(unnamed.description, "Starts ");
  EXPECT_EQ(unnamed.arguments, "--go");
  EXPECT_EQ(unnamed.iconIndex, 3);
  EXPECT_EQ(unnamed.iconFile, 2);
  EXPECT_EQ(lists.shortcutList[1].linkPath, "C:\\Menu\\noext.lnk");
  EXPECT_EQ(lists.shortcutList[1].iconFile, kNoFileIndex);

  ASSERT_EQ(lists.webShortcutList.size(), 2u);
  const TURLData& site = lists.webShortcutList[0];
  EXPECT_EQ(site.webAddress, "http://example.com/");
  EXPECT_EQ(site.name, "Example Site");
  EXPECT_EQ(site.filePath, "C:\\Menu\\Example Site.url");
  EXPECT_EQ(site.iconIndex, 1);
  EXPECT_EQ(site.iconFile, 3);
  EXPECT_EQ(lists.webShortcutList[1].iconFile, kNoFileIndex);
  EXPECT_TRUE(lists.copyList.empty());
  EXPECT_FALSE(lists.desktopShortcut);
}

TEST(DecodeFolderContents, TheDesktopShortcutIsTheLastOneInAFolderStoredAsDesktop) {
  TComponentFolder root;
  AddFolder(root, "C:\\Menu", "%PROGRAMSMENU%", ShortcutItem(1, "Menu"));
  AddFolder(root, "C:\\Desktop", "%DESKTOP%", ShortcutItem(1, "First") + ShortcutItem(1, "Second"));
  AddFolder(root, "C:\\Desktop", "%desktop%", ShortcutItem(1, "Lower case"));
  AddFolder(root, "C:\\Desktop\\Sub", "%DESKTOP%\\Sub", ShortcutItem(1, "Below"));
  TPackagedFiles files = TestFiles();
  const TFolderContentsLists lists = Decode(root, files);

  // The folder is matched by its stored name, exactly and as a whole, and not by its resolved
  // path: %desktop% and %DESKTOP%\Sub do not count. The value is an index into shortcutList, here
  // 2, after Menu and First.
  ASSERT_TRUE(lists.desktopShortcut);
  EXPECT_EQ(lists.shortcutList.at(*lists.desktopShortcut).shortcutName, "Second");
}

TEST(DecodeFolderContents, UnknownItemKindsSkipTheirOneByte) {
  TComponentFolder root;
  // A file item follows the unknown bytes, so skipping too many or too few of them would shift it
  // and lose help.chm. The items sit in the root itself, which may have contents of its own like
  // any folder below it.
  root.contents = U8(0x00) + FileItem(0, 1) + U8(0x10) + U8(0x30) + U8(0x5F) + U8(0x9F) + U8(0xFF) + FileItem(0, 2);
  TPackagedFiles files = TestFiles();
  const TFolderContentsLists lists = Decode(root, files);

  ASSERT_EQ(lists.copyList.size(), 2u);
  EXPECT_EQ(lists.copyList[0].targetPath, "app.exe");  // the root's path is empty
  EXPECT_EQ(lists.copyList[1].targetPath, "help.chm");
}

}  // namespace
}  // namespace corvane::test
