/*
 * Tests WriteWebShortcut through the text of the .url file and the paths recorded in the context
 * and the log. AcmeSite supplies the same address and name to the tests, which vary the folder and
 * the icon. The failure cases separate two moments: a file that was never created leaves no
 * record, while a file that was created but not filled does.
 */
#include <gtest/gtest.h>

#include "ShortcutFixture.h"
#include "engine/WebShortcut.h"
#include "folders/Paths.h"
#include "package/FileIndex.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/InDirectory.h"
#include "support/MachineFiles.h"
#include "support/WrittenPackage.h"

namespace corvane::test {
namespace {

const std::string kIconPath = std::string(kAppFolder) + "\\Acme.ico";

TURLData AcmeSite(const std::string& folder, std::uint16_t iconFile, std::uint8_t iconIndex) {
  TURLData webShortcut;
  webShortcut.webAddress = "https://acme.example/";
  webShortcut.name = "Acme on the web";
  webShortcut.filePath = folder + "\\Acme on the web.url";
  webShortcut.iconFile = iconFile;
  webShortcut.iconIndex = iconIndex;
  return webShortcut;
}

using WebShortcutTest = ShortcutTest;

TEST_F(WebShortcutTest, WritesTheLinesExactlyAndRecordsTheFile) {
  Install(kIconFile, kIconPath);
  const std::string twoLines = "[InternetShortcut]\r\nURL=https://acme.example/\r\n";
  struct Case {
    std::uint16_t iconFile;
    std::string text;
  };
  // The icon lines appear only for an icon file that was installed in this run. With kNoFileIndex
  // the index 12 is dropped along with them.
  const Case cases[] = {
      {kNoFileIndex, twoLines},
      {kIconFile, twoLines + "IconFile=" + kIconPath + "\r\nIconIndex=12\r\n"},
      {kOtherIconFile, twoLines},  // its component is not installed
  };
  for (const Case& c : cases) {
    const TURLData webShortcut = AcmeSite(kMenuFolder, c.iconFile, 12);
    // The first pass creates the file. Later passes find 200 characters there, more than any
    // expected text, so leftovers would show if the old content were not cut off.
    if (platform::FileExists(webShortcut.filePath)) WriteMachineFile(webShortcut.filePath, std::string(200, 'x'));
    WriteWebShortcut(context, webShortcut);
    EXPECT_EQ(ReadMachineFile(webShortcut.filePath), c.text) << "icon file " << c.iconFile;
  }
  const std::string path = std::string(kMenuFolder) + "\\Acme on the web.url";
  EXPECT_EQ(context.installedFiles, std::vector<std::string>(3, path));  // once per write, as the log
  EXPECT_EQ(parts.LogLines(), std::vector<std::string>(3, path));
}

TEST_F(WebShortcutTest, FileThatCannotBeCreatedIsNotRecorded) {
  const TURLData webShortcut = AcmeSite(kMenuFolder, kNoFileIndex, 0);
  // The folder chain includes the file's own name, so a directory blocks the creation.
  ASSERT_TRUE(CreateFolderChain(webShortcut.filePath)) << "a folder where the file belongs";

  EXPECT_THROW(WriteWebShortcut(context, webShortcut), Exception);
  EXPECT_TRUE(context.installedFiles.empty());
  EXPECT_TRUE(parts.LogLines().empty());
}

TEST_F(WebShortcutTest, APathThatIsNotAbsoluteIsNotWrittenNorRecorded) {
  ASSERT_TRUE(CreateFolderChain("C:\\Work"));
  const InDirectory inWork(LinuxPathOf("C:\\Work"));
  // %APPMENUE% is not a placeholder of the fixture, which has %APPMENU%. The path stays relative
  // and would land in C:\Work if it were written.
  EXPECT_THROW(WriteWebShortcut(context, AcmeSite("%APPMENUE%", kNoFileIndex, 0)), Exception);
  EXPECT_TRUE(platform::ListDirectory("C:\\Work").empty());
  EXPECT_TRUE(context.installedFiles.empty());
  EXPECT_TRUE(parts.LogLines().empty());
}

TEST_F(WebShortcutTest, FileThatCouldNotBeWrittenIsStillRecorded) {
  // The first line of the text alone takes 20 bytes, so the file can be created on this drive but
  // its content does not fit.
  const TURLData webShortcut = AcmeSite("D:\\Links", kNoFileIndex, 0);  // D: has room for 16 bytes

  EXPECT_THROW(WriteWebShortcut(context, webShortcut), EInOutError);
  EXPECT_TRUE(platform::FileExists(webShortcut.filePath));
  // The file now exists on disk, so it has to be recorded even though the write raised; otherwise
  // the log would not mention a file that the installation left behind.
  EXPECT_EQ(context.installedFiles, std::vector<std::string>{webShortcut.filePath});
  EXPECT_EQ(parts.LogLines(), std::vector<std::string>{webShortcut.filePath});
}

}  // namespace
}  // namespace corvane::test
