/*
 * Checks what a machine folder yields when it is opened: the defaults of a fresh one, the settings
 * taken from machine.ini, the errors for values that cannot be parsed, and the registry kept in
 * registry.reg from one run to the next. The tests mostly go through the public platform calls and
 * let the first of them open the machine, so an ini has to be written before that. UseMachine on
 * the same folder stands for a new process.
 */
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "platform/SystemErrors.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

using MachineTest = FreshMachine;

// Returns the string value, or a text in angle brackets that says whether the key or the value was
// missing, so that a failed comparison shows which. A key that was opened is closed in both cases.
std::string ReadValue(RegKey root, const std::string& path, const std::string& name) {
  RegKey key = 0;
  std::string text;
  if (RegOpen(root, path, keyRead, key) != errSuccess) return "<no key " + path + ">";
  if (!RegReadString(key, name, text)) text = "<no value " + name + ">";
  RegClose(key);
  return text;
}

TEST_F(MachineTest, FreshMachineIsWindows10WithItsFolders) {
  EXPECT_EQ(WindowsDirectory(), "C:\\Windows");
  EXPECT_EQ(SystemDirectory(), "C:\\Windows\\System32");
  EXPECT_TRUE(IsNtPlatform());
  EXPECT_EQ(WindowsMajorVersion(), 10u);
  EXPECT_FALSE(IsFarEastSystem());
  // 0x81 is a lead byte in Shift-JIS, but without far_east=1 it counts as an ordinary character.
  EXPECT_FALSE(IsLeadByte(0x81));
  EXPECT_EQ(TempPath(), "C:\\Users\\user\\AppData\\Local\\Temp\\");
  EXPECT_EQ(OwnExecutablePath(), "C:\\Users\\user\\AppData\\Local\\Temp\\CorvaneSetup.exe");
  // No test code wrote this file: opening a folder without machine.ini creates one.
  EXPECT_TRUE(std::filesystem::exists(InMachine("machine.ini")));

  const std::string currentVersion = "Software\\Microsoft\\Windows\\CurrentVersion";
  EXPECT_EQ(ReadValue(hkeyLocalMachine, currentVersion, "ProgramFilesDir"), "C:\\Program Files");
  EXPECT_EQ(ReadValue(hkeyLocalMachine, currentVersion, "CommonFilesDir"), "C:\\Program Files\\Common Files");
  EXPECT_EQ(ReadValue(hkeyCurrentUser, currentVersion + "\\Explorer\\Shell Folders", "Programs"),
            "C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs");
  EXPECT_EQ(ReadValue(hkeyLocalMachine, currentVersion + "\\Explorer\\Shell Folders", "Common AppData"),
            "C:\\ProgramData");
  // Only the presence of these keys is checked, not what they hold.
  for (const char* key : {"SharedDLLs", "Explorer\\Shell Folders"}) {
    RegKey handle = 0;
    EXPECT_EQ(RegOpen(hkeyLocalMachine, currentVersion + "\\" + key, keyRead, handle), errSuccess) << key;
    RegClose(handle);
  }

  // The folders named in the registry must exist on the drive as well. If a value is missing,
  // ReadValue's bracketed text goes into the list, fails as a folder and names the value in the
  // message.
  std::vector<std::string> folders = {WindowsDirectory(), SystemDirectory(), TempPath()};
  for (const auto& [root, names] :
       {std::pair{hkeyCurrentUser, std::vector<const char*>{"Start Menu", "Programs", "Startup", "Desktop", "SendTo",
                                                           "Personal", "AppData", "Local AppData"}},
        std::pair{hkeyLocalMachine, std::vector<const char*>{"Common Start Menu", "Common Programs", "Common Startup",
                                                            "Common Desktop", "Common Documents", "Common AppData"}}})
    for (const char* name : names) folders.push_back(ReadValue(root, currentVersion + "\\Explorer\\Shell Folders", name));
  for (const auto& folder : folders) EXPECT_TRUE(DirectoryExists(folder)) << folder;
}

TEST_F(MachineTest, MachineIniDescribesTheSystem) {
  WriteMachineIni(
      "[system]\n"
      "version=4.10\n"
      "platform=9x\n"
      "windows_dir=C:\\WINDOWS\n"
      "temp_dir=\n"
      "far_east=1\n"
      "[drive C]\n"
      "[drive d]\n"
      "type=removable\n");
  EXPECT_EQ(WindowsMajorVersion(), 4u);
  EXPECT_FALSE(IsNtPlatform());
  // On 9x the system folder is System instead of System32, below the windows_dir of the ini.
  EXPECT_EQ(SystemDirectory(), "C:\\WINDOWS\\System");
  // An empty temp_dir= is kept as empty and does not fall back to the default; the own executable
  // then sits in the root of C.
  EXPECT_EQ(TempPath(), "");
  EXPECT_EQ(OwnExecutablePath(), "C:\\CorvaneSetup.exe");
  EXPECT_TRUE(IsFarEastSystem());
  // The section is written [drive d], yet the drive is filed under 'D', and its root folder exists
  // without the test making it.
  EXPECT_TRUE(DirectoryExists("D:\\"));
  EXPECT_EQ(CurrentMachine().Config().drives.at('D').type, DriveType::Removable);

  // Shift-JIS lead bytes.
  for (const auto& [byte, lead] : {std::pair{0x41, false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
                                   {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}})
    EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(byte)), lead) << byte;
}

TEST_F(MachineTest, ValuesThatCannotBeUnderstoodNameTheirKey) {
  // Each ini holds one bad value. In the registry lines these are the short root name HKLM, data
  // that is neither dword: nor a quoted string, and a line without value name and data.
  const std::pair<const char*, const char*> cases[] = {
      {"[system]\nadmin=maybe\n", "admin"},
      {"[system]\nplatform=os2\n", "platform"},
      {"[system]\nversion=ten\n", "version"},
      {"[drive D]\ntype=floppy\n", "type"},
      {"[drive D]\nfree=lots\n", "free"},
      {"[screen]\nwidth=wide\n", "width"},
      {"[program a.exe]\nruns=long\n", "runs"},
      {"[program a.exe]\nregistry=HKLM\\Software\\A|v|dword:1\n", "registry"},
      {"[program a.exe]\nregistry=HKEY_CURRENT_USER\\Software\\A|v|yes\n", "registry"},
      {"[program a.exe]\nregistry=HKEY_CURRENT_USER\\Software\\A\n", "registry"},
  };
  for (const auto& [ini, key] : cases) {
    // Comes before the ini is written: closing a machine can store into machine.ini, and the next
    // open must read the new text.
    UseMachine(folder_);
    WriteMachineIni(ini);
    try {
      // Opening alone has to throw; no later use of the bad value is needed.
      CurrentMachine();
      ADD_FAILURE() << ini;
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
    }
  }
}

TEST_F(MachineTest, RegistryChangesOutliveTheProcess) {
  RegKey key = 0;
  ASSERT_EQ(RegCreate(hkeyCurrentUser, "Software\\Kept", keyReadWrite, key), errSuccess);
  RegSetString(key, "Name", "value");
  RegClose(key);

  UseMachine(folder_);  // as a new process would open it
  EXPECT_EQ(ReadValue(hkeyCurrentUser, "Software\\Kept", "Name"), "value");
  // Looks at the file itself, so the value cannot have come from something kept in memory.
  EXPECT_NE(ReadText(InMachine("registry.reg")).find("[HKEY_CURRENT_USER\\Software\\Kept]\n\"Name\"=\"value\"\n"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(InMachine("registry.reg.new")));
}

}  // namespace
}  // namespace corvane::platform::host
