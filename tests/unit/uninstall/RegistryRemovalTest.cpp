/*
 * The tests feed single log lines to RemoveLoggedRegistryEntry and compare both its result and the
 * keys left behind. A line holds a root name, a backslash, the subkey, a tab and then a value name
 * or a star. Removing an entry also removes the parent keys it leaves empty, up to a key of the
 * system's own. The last test covers RemoveRegistration, which works from a product name instead
 * of a line.
 */
#include <gtest/gtest.h>

#include "engine/RegistryKey.h"
#include "support/FreshMachine.h"
#include "uninstall/RegistryEntryRemoval.h"

namespace corvane {
namespace {

using platform::hkeyCurrentUser;
using platform::hkeyLocalMachine;

bool KeyExists(platform::RegKey root, const std::string& subKey) {
  return TRegistryKey::OpenForReading(root, subKey).IsOpen();
}

void SetText(platform::RegKey root, const std::string& subKey, const std::string& name, const std::string& text) {
  ASSERT_TRUE(TRegistryKey::Create(root, subKey).SetString(name, text));
}

class RegistryRemovalTest : public test::FreshMachine {};

TEST_F(RegistryRemovalTest, AValueTakesTheKeysItLeavesEmptyUpToTheSystemsOwn) {
  SetText(hkeyCurrentUser, "Software\\Acme\\Tool", "Size", "3");
  SetText(hkeyCurrentUser, "Software\\Acme\\Tool", "", "default");
  // Tool holds two values at this point, so removing Size must not take the key.
  EXPECT_EQ(RemoveLoggedRegistryEntry("HKEY_CURRENT_USER\\Software\\Acme\\Tool\tSize"), TRemoval::Removed);
  EXPECT_TRUE(KeyExists(hkeyCurrentUser, "Software\\Acme\\Tool"));  // the default value is still there
  // The root name also works in lower case, and "(default)" means the value with the empty name.
  // It was the last value, so Tool goes, then the emptied Acme, and the climb ends at Software.
  EXPECT_EQ(RemoveLoggedRegistryEntry("hkey_current_user\\Software\\Acme\\Tool\t(default)"), TRemoval::Removed);
  EXPECT_FALSE(KeyExists(hkeyCurrentUser, "Software\\Acme"));
  EXPECT_TRUE(KeyExists(hkeyCurrentUser, "Software"));
}

TEST_F(RegistryRemovalTest, AWholeKeyGoesWithItsSubkeysWhileItsParentKeepsWhatElseItHolds) {
  SetText(hkeyLocalMachine, "Software\\Acme\\Tool\\Plugins\\Spell", "Path", "x");
  SetText(hkeyLocalMachine, "Software\\Acme", "Other product", "y");
  // The star takes the key with everything below it, here Plugins\Spell. Acme stays because it
  // still has a value. The same line a second time finds no key and gives Missing, not Failed.
  EXPECT_EQ(RemoveLoggedRegistryEntry("HKEY_LOCAL_MACHINE\\Software\\Acme\\Tool\t*"), TRemoval::Removed);
  EXPECT_FALSE(KeyExists(hkeyLocalMachine, "Software\\Acme\\Tool"));
  EXPECT_TRUE(KeyExists(hkeyLocalMachine, "Software\\Acme"));
  EXPECT_EQ(RemoveLoggedRegistryEntry("HKEY_LOCAL_MACHINE\\Software\\Acme\\Tool\t*"), TRemoval::Missing);
}

TEST_F(RegistryRemovalTest, TheSystemsOwnKeysStay) {
  SetText(hkeyLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool", "DisplayName", "Tool");
  EXPECT_EQ(RemoveLoggedRegistryEntry(
                "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool\tDisplayName"),
            TRemoval::Removed);
  EXPECT_FALSE(KeyExists(hkeyLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool"));
  EXPECT_TRUE(KeyExists(hkeyLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"));
  // Naming a system key itself gives Failed: the key is there, but its removal is refused.
  for (const char* systemKey : {"HKEY_LOCAL_MACHINE\\Software\t*", "HKEY_CLASSES_ROOT\\CLSID\t*",
                                "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs\t*"})
    EXPECT_EQ(RemoveLoggedRegistryEntry(systemKey), TRemoval::Failed) << systemKey;
  EXPECT_TRUE(KeyExists(hkeyLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs"));
}

TEST_F(RegistryRemovalTest, LinesThatNameNoKeyOfTheLogsRootsTouchNothing) {
  SetText(hkeyCurrentUser, "Software\\Acme", "V", "x");
  // Each line breaks one rule: a space in place of the tab, a control character in the key, one in
  // the value name, a root outside the accepted ones, no subkey without and with a backslash, and
  // an empty part between two backslashes.
  for (const std::string line : {"HKEY_CURRENT_USER\\Software\\Acme V", "HKEY_CURRENT_USER\\Software\\Ac\x01me\tV",
                                 "HKEY_CURRENT_USER\\Software\\Acme\tV\x7F", "HKEY_USERS\\Software\\Acme\t*",
                                 "HKEY_CURRENT_USER\t*", "HKEY_CURRENT_USER\\\t*", "HKEY_CURRENT_USER\\Software\\\\Acme\t*"})
    EXPECT_EQ(RemoveLoggedRegistryEntry(line), TRemoval::Missing) << line;
  EXPECT_TRUE(TRegistryKey::OpenForReading(hkeyCurrentUser, "Software\\Acme").ReadText("V", 16));
}

TEST_F(RegistryRemovalTest, TheRegistrationGoesWhateverTheLogStillNamed) {
  // The product's Uninstall key goes whole, with values like Extra that no log line named. From
  // the shared key only the value called Tool goes, and another product's entry stays.
  SetText(hkeyLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool", "Extra", "x");
  SetText(hkeyLocalMachine, "Software\\Brindle\\Hathel", "Tool", "C:\\Tool\\Tessel.log");
  SetText(hkeyLocalMachine, "Software\\Brindle\\Hathel", "Other", "C:\\Other\\Tessel.log");
  RemoveRegistration("Tool");
  EXPECT_FALSE(KeyExists(hkeyLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool"));
  const TRegistryKey logPaths = TRegistryKey::OpenForReading(hkeyLocalMachine, "Software\\Brindle\\Hathel");
  EXPECT_FALSE(logPaths.ReadText("Tool", 256));
  EXPECT_TRUE(logPaths.ReadText("Other", 256));
  // A header without a product name names no key: the list of installed programs stays whole.
  RemoveRegistration("");
  EXPECT_TRUE(KeyExists(hkeyLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"));
}

}  // namespace
}  // namespace corvane
