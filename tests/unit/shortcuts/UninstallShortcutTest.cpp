/*
 * Checks the shortcut that BuildUninstallShortcut derives from the product, the log path and the
 * application menu. The result is either empty or ordinary shortcut data, which the first test
 * hands on to CreateShortcut to see that it works as a link.
 */
#include <gtest/gtest.h>

#include "ShortcutFixture.h"
#include "engine/Shortcut.h"
#include "engine/UninstallShortcut.h"
#include "package/FileIndex.h"
#include "platform/Files.h"

namespace corvane::test {
namespace {

using UninstallShortcutTest = ShortcutTest;

TEST_F(UninstallShortcutTest, StartsTheUninstallerWithTheQuotedLogPath) {
  const std::optional<TShortcutData> shortcut = BuildUninstallShortcut(context, kUninstallerFile);

  ASSERT_TRUE(shortcut.has_value());
  EXPECT_EQ(shortcut->targetFile, kUninstallerFile);
  EXPECT_EQ(shortcut->iconFile, kNoFileIndex);
  EXPECT_EQ(shortcut->iconIndex, 0);
  EXPECT_EQ(shortcut->linkPath, std::string(kMenuFolder) + "\\UnTessel.lnk");
  EXPECT_EQ(shortcut->shortcutName, "Uninstall Acme Editor");
  EXPECT_EQ(shortcut->description, "Remove Acme Corp Acme Editor 2.0 from this computer");
  // The log path contains a space in "Program Files", so without the quotes it would reach the
  // uninstaller as two arguments.
  EXPECT_EQ(shortcut->arguments, "\"" + std::string(kLogPath) + "\"");

  Install(kUninstallerFile, "C:\\Windows\\UnTesselV.exe");
  CreateShortcut(context, *shortcut, progressLine, shellLink);
  // The link on disk is named after shortcutName, not after the UnTessel.lnk in linkPath.
  EXPECT_TRUE(platform::FileExists(std::string(kMenuFolder) + "\\Uninstall Acme Editor.lnk"));
  EXPECT_EQ(shellLink.Arguments, shortcut->arguments);
}

TEST_F(UninstallShortcutTest, NoneWithoutAnApplicationMenu) {
  // Replacing the whole set drops the %APPMENU% entry that SetUp added.
  parts.specialFolders = TSpecialFolders();
  EXPECT_FALSE(BuildUninstallShortcut(context, kUninstallerFile).has_value());
}

TEST_F(UninstallShortcutTest, ProductNameThatIsNoPlainFileNameLeavesTheLinkNamedAfterTheUninstaller) {
  // Used as a link name, these backslashes and dots would lead out of the menu folder. The name is
  // therefore left empty, and linkPath supplies UnTessel.lnk.
  parts.product.productName = "..\\..\\Startup\\Acme";
  const std::optional<TShortcutData> shortcut = BuildUninstallShortcut(context, kUninstallerFile);

  ASSERT_TRUE(shortcut.has_value());
  EXPECT_EQ(shortcut->shortcutName, "");
  EXPECT_EQ(shortcut->linkPath, std::string(kMenuFolder) + "\\UnTessel.lnk");
}

}  // namespace
}  // namespace corvane::test
