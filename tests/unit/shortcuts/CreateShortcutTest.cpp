/*
 * Runs CreateShortcut against the fixture's fresh machine and looks at three results: the link
 * file on disk, the TShellLink properties left behind, and the paths recorded in the context and
 * the log. Install has to come first, because a shortcut's target and icon are given as file
 * indices and resolved through the installed path. The failure cases check that a link which was
 * not saved leaves no record.
 */
#include <gtest/gtest.h>

#include "ShortcutFixture.h"
#include "engine/Shortcut.h"
#include "folders/Paths.h"
#include "package/FileIndex.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/InDirectory.h"
#include "support/MachineFiles.h"
#include "support/WrittenPackage.h"

namespace corvane::test {
namespace {

const std::string kProgramPath = std::string(kAppFolder) + "\\Acme.exe";
const std::string kIconPath = std::string(kAppFolder) + "\\Acme.ico";

using CreateShortcutTest = ShortcutTest;

TEST_F(CreateShortcutTest, WritesTheLinkNamedAfterTheShortcutAndRecordsIt) {
  Install(kProgramFile, kProgramPath);
  TShortcutData shortcut = ProgramShortcut("Acme Editor");
  shortcut.description = "Edits texts";
  shortcut.arguments = "/config \"%APPFOLDER%\\acme.ini\"";

  CreateShortcut(context, shortcut, progressLine, shellLink);

  // The link takes its folder from linkPath but its file name from shortcutName:
  // Menu\Acme\Acme.lnk becomes Menu\Acme\Acme Editor.lnk.
  const std::string link = std::string(kMenuFolder) + "\\Acme Editor.lnk";
  EXPECT_TRUE(platform::FileExists(link)) << "the menu folder is made on the way";
  EXPECT_EQ(progressLine.captions, std::vector<std::string>{"Creating a shortcut to " + kProgramPath});
  EXPECT_EQ(shellLink.Path, kProgramPath);
  // The placeholder stands in the middle of the arguments, inside quotes, and must be expanded
  // there too.
  EXPECT_EQ(shellLink.Arguments, "/config \"C:\\Program Files\\Acme\\acme.ini\"");
  EXPECT_EQ(shellLink.Description, "Edits texts");
  EXPECT_EQ(shellLink.WorkingDirectory, kAppFolder);
  EXPECT_EQ(shellLink.ShowCmd, 5);
  EXPECT_EQ(shellLink.HotKey, 0);
  EXPECT_EQ(context.installedFiles, std::vector<std::string>{link});
  EXPECT_EQ(parts.LogLines(), std::vector<std::string>{link});
}

// With an empty name nothing replaces the last part of linkPath, so Acme.lnk is kept.
TEST_F(CreateShortcutTest, EmptyNameKeepsTheLinkNamedAfterTheTarget) {
  Install(kProgramFile, kProgramPath);
  CreateShortcut(context, ProgramShortcut(""), progressLine, shellLink);

  const std::string link = std::string(kMenuFolder) + "\\Acme.lnk";
  EXPECT_TRUE(platform::FileExists(link));
  EXPECT_EQ(parts.LogLines(), std::vector<std::string>{link});
}

// Installing only the first icon file leaves kOtherIconFile without an installed path, which is
// the state of a file whose component was not chosen.
TEST_F(CreateShortcutTest, IconComesFromAnInstalledIconFileOnly) {
  Install(kProgramFile, kProgramPath);
  Install(kIconFile, kIconPath);
  struct Case {
    std::uint16_t iconFile;
    std::uint8_t iconIndex;
    std::string iconPath;
    std::int32_t linkIconIndex;
  };
  const Case cases[] = {
      {kNoFileIndex, 3, "", 3},         // the target's own icon with the shortcut's index
      {kIconFile, 2, kIconPath, 2},     // the installed icon file
      {kOtherIconFile, 4, "", 0},       // its component is not installed: the target's first icon
  };
  // The same shellLink serves all passes, so the last case also shows that the icon path set by
  // the case before it is cleared.
  for (const Case& c : cases) {
    TShortcutData shortcut = ProgramShortcut("");
    shortcut.iconFile = c.iconFile;
    shortcut.iconIndex = c.iconIndex;
    CreateShortcut(context, shortcut, progressLine, shellLink);
    EXPECT_EQ(shellLink.IconPath, c.iconPath) << "icon file " << c.iconFile;
    EXPECT_EQ(shellLink.IconIndex, c.linkIconIndex) << "icon file " << c.iconFile;
  }
}

// "C:\Program Files\Acme\Acme.exe" gives its folder without a trailing backslash. For
// "C:\Acme.exe" the backslash must stay, because "C:" alone means the current directory of that
// drive.
TEST_F(CreateShortcutTest, WorkingDirectoryIsTheTargetsFolderAndARootKeepsItsBackslash) {
  const std::pair<std::string, std::string> cases[] = {
      {kProgramPath, kAppFolder},
      {"C:\\Acme.exe", "C:\\"},
  };
  for (const auto& [target, workingDirectory] : cases) {
    // Installing the same file index again moves its installed path, so the shortcut now points at
    // the new target.
    Install(kProgramFile, target);
    CreateShortcut(context, ProgramShortcut(""), progressLine, shellLink);
    EXPECT_EQ(shellLink.WorkingDirectory, workingDirectory) << target;
  }
}

TEST_F(CreateShortcutTest, ReplacesAnExistingLink) {
  Install(kProgramFile, kProgramPath);
  const std::string link = std::string(kMenuFolder) + "\\Acme.lnk";
  ASSERT_TRUE(CreateFolderChain(kMenuFolder));
  WriteMachineFile(link, "an older link");

  CreateShortcut(context, ProgramShortcut(""), progressLine, shellLink);

  // The length is passed because the text contains zero bytes; without it the string would end
  // after the first character.
  EXPECT_EQ(ReadMachineFile(link).substr(0, 4), std::string("\x4C\0\0\0", 4)) << "a shell link's header";
}

// The .pif is put in place beforehand, as the shell would leave it. The record must then name that
// file instead of the .lnk, in the context as well as in the log.
TEST_F(CreateShortcutTest, RecordsThePifThatTheShellMadeForAnMsDosProgram) {
  Install(kProgramFile, kProgramPath);
  ASSERT_TRUE(CreateFolderChain(kMenuFolder));
  const std::string pif = std::string(kMenuFolder) + "\\Acme.pif";
  WriteMachineFile(pif, "program information");

  CreateShortcut(context, ProgramShortcut(""), progressLine, shellLink);

  EXPECT_EQ(context.installedFiles, std::vector<std::string>{pif});
  EXPECT_EQ(parts.LogLines(), std::vector<std::string>{pif});
}

TEST_F(CreateShortcutTest, LinkThatCannotBeSavedRaisesAndRecordsNothing) {
  Install(kProgramFile, kProgramPath);
  const std::string link = std::string(kMenuFolder) + "\\Acme.lnk";
  // A directory already has the link's name, so saving a file there must fail.
  ASSERT_TRUE(CreateFolderChain(link)) << "a folder where the link belongs";

  try {
    CreateShortcut(context, ProgramShortcut(""), progressLine, shellLink);
    FAIL() << "saved over a folder";
  } catch (const Exception& error) {
    // The message names the full path of the link.
    EXPECT_EQ(std::string(error.what()), "Cannot save " + link);
  }
  EXPECT_TRUE(context.installedFiles.empty());
  EXPECT_TRUE(parts.LogLines().empty());
}

TEST_F(CreateShortcutTest, ALinkPathThatIsNotAbsoluteRaisesAndWritesNothing) {
  Install(kProgramFile, kProgramPath);
  ASSERT_TRUE(CreateFolderChain("C:\\Work"));
  // A relative path resolves against the current directory. Moving into an empty folder makes a
  // stray file visible in the listing below.
  const InDirectory inWork(LinuxPathOf("C:\\Work"));
  TShortcutData shortcut = ProgramShortcut("Acme Editor");
  // The fixture defines %APPMENU% but not %APPMENUE%, so this text is never replaced by a folder
  // and the path stays relative.
  shortcut.linkPath = "%APPMENUE%\\Acme.lnk";

  EXPECT_THROW(CreateShortcut(context, shortcut, progressLine, shellLink), Exception);
  EXPECT_TRUE(platform::ListDirectory("C:\\Work").empty());
  EXPECT_TRUE(context.installedFiles.empty());
  EXPECT_TRUE(parts.LogLines().empty());
}

}  // namespace
}  // namespace corvane::test
