/*
 * Checks how the system folders are worked out from the machine's settings, its registry and
 * built-in defaults. Each test prepares a fresh machine, removes or sets registry values, and only
 * then calls ResolveSystemFolders, whose result depends on what it finds at that moment. Two tests
 * compare all sixteen folders through Describe, one with defaults alone and one with user values.
 * The other two share PrepareMachineWideValues and differ in the platform, which decides whether
 * machine-wide folders count.
 */
#include "folders/SystemFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folders/Paths.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

using test::UseFreshMachine;

using platform::hkeyCurrentUser;
using platform::hkeyLocalMachine;
using platform::RegKey;

// Holds ProgramFilesDir and CommonFilesDir, which the tests change under the local machine root.
constexpr const char* kCurrentVersion = "Software\\Microsoft\\Windows\\CurrentVersion";
// The same path is used under both roots: the user's own folders under the current user, the
// "Common ..." values under the local machine.
constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// One line per value, so a failure names the values that differ.
std::vector<std::string> Describe(const TSystemFolders& f) {
  return {"windows=" + f.windows,
          "systemDrive=" + f.systemDrive,
          "wininitIni=" + f.wininitIni,
          "system=" + f.system,
          "programFiles=" + f.programFiles,
          "commonFiles=" + f.commonFiles,
          "startMenu=" + f.startMenu,
          "programs=" + f.programs,
          "startup=" + f.startup,
          "desktop=" + f.desktop,
          "sendTo=" + f.sendTo,
          "myDocuments=" + f.myDocuments,
          "commonDocuments=" + f.commonDocuments,
          "appData=" + f.appData,
          "localAppData=" + f.localAppData,
          "commonAppData=" + f.commonAppData};
}

// Creates the key if it is missing, which the tests need after they removed the whole key. A
// failed ASSERT leaves this helper only, not the calling test.
void SetString(RegKey root, const char* key, const char* name, const std::string& value) {
  RegKey handle = 0;
  ASSERT_EQ(platform::RegCreate(root, key, platform::keyReadWrite, handle), platform::errSuccess);
  platform::RegSetString(handle, name, value);
  platform::RegClose(handle);
}

// Opens the key without creating it, so a key that is not there fails the test instead of passing
// as a removed value.
void RemoveValue(RegKey root, const char* key, const char* name) {
  RegKey handle = 0;
  ASSERT_EQ(platform::RegOpen(root, key, platform::keyReadWrite, handle), platform::errSuccess);
  platform::RegRemoveValue(handle, name);
  platform::RegClose(handle);
}

void RemoveKey(RegKey root, const char* key) { ASSERT_EQ(platform::RegRemoveKey(root, key), platform::errSuccess); }

// The folders that the default machine's registry gives for its user; the expected paths below are
// built from them.
const std::string kUser = "C:\\Users\\user";
const std::string kRoaming = kUser + "\\AppData\\Roaming";
const std::string kUserMenu = kRoaming + "\\Microsoft\\Windows\\Start Menu";
const std::string kCommonMenu = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu";

TEST(ResolveSystemFoldersTest, WithoutRegistryValuesEverythingFollowsTheWindowsFolder) {
  // The Windows folder ends in a backslash to show that it is dropped: "C:\WINNT\" gives
  // "windows=C:\WINNT". With an empty system folder the result is "System" below the Windows
  // folder.
  UseFreshMachine(test::DefaultMachineIniWith({{"windows_dir=C:\\Windows", "windows_dir=C:\\WINNT\\"},
                                              {"system_dir=C:\\Windows\\System32", "system_dir="}}));
  // Both keys and both values must go, or a default further down would be hidden by what the
  // registry holds.
  RemoveKey(hkeyCurrentUser, kShellFolders);
  RemoveKey(hkeyLocalMachine, kShellFolders);
  RemoveValue(hkeyLocalMachine, kCurrentVersion, "ProgramFilesDir");
  RemoveValue(hkeyLocalMachine, kCurrentVersion, "CommonFilesDir");

  // The folders hang on two roots. Program Files and My Documents follow the drive alone, the
  // others the Windows folder. Programs and StartUp are built step by step from the Start Menu.
  EXPECT_EQ(Describe(ResolveSystemFolders()),
            (std::vector<std::string>{"windows=C:\\WINNT",
                                      "systemDrive=C:",
                                      "wininitIni=C:\\WINNT\\WININIT.INI",
                                      "system=C:\\WINNT\\System",
                                      "programFiles=C:\\Program Files",
                                      "commonFiles=C:\\Program Files\\Common Files",
                                      "startMenu=C:\\WINNT\\Start Menu",
                                      "programs=C:\\WINNT\\Start Menu\\Programs",
                                      "startup=C:\\WINNT\\Start Menu\\Programs\\StartUp",
                                      "desktop=C:\\WINNT\\Desktop",
                                      "sendTo=C:\\WINNT\\SendTo",
                                      "myDocuments=C:\\My Documents",
                                      "commonDocuments=C:\\My Documents",
                                      "appData=C:\\WINNT\\Application Data",
                                      "localAppData=C:\\WINNT\\Application Data",
                                      "commonAppData=C:\\WINNT\\Application Data"}));
}

TEST(ResolveSystemFoldersTest, UserValuesReplaceTheDefaultsAndDerivedFoldersFollowThem) {
  UseFreshMachine();
  // Without the machine-wide key no common folder can replace the user's values set below.
  RemoveKey(hkeyLocalMachine, kShellFolders);
  RemoveKey(hkeyCurrentUser, kShellFolders);
  // 303 characters long, to go past the limit of 260. The expected path keeps "C:\" and 257 of the
  // 300 letters.
  const std::string longPersonal = "C:\\" + std::string(300, 'd');
  SetString(hkeyCurrentUser, kShellFolders, "Start Menu", "C:\\Menu\\");
  SetString(hkeyCurrentUser, kShellFolders, "AppData", "C:\\Roam");
  // An empty value counts as none. The local folder then falls back to the one below Windows, not
  // to the AppData value "C:\Roam", whereas the common folder does follow that value.
  SetString(hkeyCurrentUser, kShellFolders, "Local AppData", "");
  SetString(hkeyCurrentUser, kShellFolders, "Personal", longPersonal);
  SetString(hkeyLocalMachine, kCurrentVersion, "ProgramFilesDir", "D:\\Apps\\");
  // With this value gone, the common files must follow the new Program Files folder to
  // "D:\Apps\Common Files".
  RemoveValue(hkeyLocalMachine, kCurrentVersion, "CommonFilesDir");

  EXPECT_EQ(Describe(ResolveSystemFolders()),
            (std::vector<std::string>{"windows=C:\\Windows",
                                      "systemDrive=C:",
                                      "wininitIni=C:\\Windows\\WININIT.INI",
                                      "system=C:\\Windows\\System32",
                                      "programFiles=D:\\Apps",
                                      "commonFiles=D:\\Apps\\Common Files",
                                      "startMenu=C:\\Menu",
                                      "programs=C:\\Menu\\Programs",
                                      "startup=C:\\Menu\\Programs\\StartUp",
                                      "desktop=C:\\Windows\\Desktop",
                                      "sendTo=C:\\Windows\\SendTo",
                                      "myDocuments=" + longPersonal.substr(0, 260),
                                      "commonDocuments=C:\\My Documents",
                                      "appData=C:\\Roam",
                                      "localAppData=C:\\Windows\\Application Data",
                                      "commonAppData=C:\\Roam"}));
}

// A machine-wide Start Menu of its own, Programs left to the user, a Desktop that does not exist.
void PrepareMachineWideValues() {
  // Takes one machine-wide value away while those for the Start Menu and Startup stay, so each
  // folder has to be decided by itself.
  RemoveValue(hkeyLocalMachine, kShellFolders, "Common Programs");
  SetString(hkeyLocalMachine, kShellFolders, "Common Desktop", "C:\\Missing\\Desktop");
}

TEST(ResolveSystemFoldersTest, OnNtExistingMachineWideFoldersReplaceTheUsersAlone) {
  UseFreshMachine();
  PrepareMachineWideValues();
  const TSystemFolders folders = ResolveSystemFolders();
  EXPECT_EQ(folders.startMenu, kCommonMenu);
  // The user's folder, although the Start Menu is the machine-wide one: Programs is not derived
  // from the Start Menu as long as the user has a value for it.
  EXPECT_EQ(folders.programs, kUserMenu + "\\Programs");
  // Spelled "Startup" as in the registry; a derived path would end in "StartUp".
  EXPECT_EQ(folders.startup, kCommonMenu + "\\Programs\\Startup");
  // The machine-wide value is set but its folder does not exist, so the user's desktop stays.
  EXPECT_EQ(folders.desktop, kUser + "\\Desktop");
  EXPECT_EQ(folders.myDocuments, kUser + "\\Documents");
  EXPECT_EQ(folders.commonDocuments, "C:\\Users\\Public\\Documents");
  EXPECT_EQ(folders.appData, kRoaming);
  EXPECT_EQ(folders.commonAppData, "C:\\ProgramData");
}

TEST(ResolveSystemFoldersTest, On9xMachineWideFoldersAreIgnored) {
  // Only the platform differs from the test before; the registry is prepared in the same way.
  UseFreshMachine(test::DefaultMachineIniWith({{"platform=nt", "platform=9x"}}));
  PrepareMachineWideValues();
  const TSystemFolders folders = ResolveSystemFolders();
  EXPECT_EQ(folders.startMenu, kUserMenu);
  EXPECT_EQ(folders.programs, kUserMenu + "\\Programs");
  EXPECT_EQ(folders.startup, kUserMenu + "\\Programs\\Startup");
  EXPECT_EQ(folders.desktop, kUser + "\\Desktop");
  // With the machine-wide values ignored, this is the built-in default and not the user's own
  // Documents folder.
  EXPECT_EQ(folders.commonDocuments, "C:\\My Documents");
  // The common folder falls back to the user's AppData.
  EXPECT_EQ(folders.commonAppData, kRoaming);
}

}  // namespace
}  // namespace corvane
