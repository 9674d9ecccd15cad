// Whether the software a package needs is there: the .NET Framework by the keys its versions
// leave, a prerequisite component by its registry value and detection file.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "folders/PlaceholderExpander.h"
#include "lifecycle/DotNetDetection.h"
#include "lifecycle/InstallerCommand.h"
#include "lifecycle/PrerequisiteDetection.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

using namespace platform;

// Stores raw bytes under any type, so that tests can create values whose type and data do not
// match. A failed assertion leaves this helper but not the calling test.
void SetValue(RegKey root, const std::string& subKey, const std::string& name, std::uint32_t type,
              const std::vector<std::uint8_t>& data) {
  RegKey key = 0;
  ASSERT_EQ(RegCreate(root, subKey, keyReadWrite, key), 0u);
  RegSet(key, name, type, data.data(), static_cast<std::uint32_t>(data.size()));
  RegClose(key);
}

// Registry numbers are stored with the lowest byte first: Dword(1) gives 01 00 00 00.
std::vector<std::uint8_t> Dword(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// Adds the terminating zero, which counts towards the size of the value.
std::vector<std::uint8_t> Text(const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

constexpr const char* kV20 = "Software\\Microsoft\\NET Framework Setup\\NDP\\v2.0.50727";
constexpr const char* kV10 = "Software\\Microsoft\\.NETFramework\\policy\\v1.0";

class DotNetDetectionTest : public test::FreshMachine {};

TEST_F(DotNetDetectionTest, AnyAcceptedVersionSatisfiesAndOnlyAnAcceptedOne) {
  // The versions form a bit mask, and one installed version out of the mask is enough.
  const std::uint8_t threeNewest = dnv20 | dnv30 | dnv35;  // 0x1C
  EXPECT_FALSE(IsDotNetInstalled(threeNewest));
  SetValue(hkeyLocalMachine, kV20, "Install", regDword, Dword(1));
  EXPECT_TRUE(IsDotNetInstalled(threeNewest));
  EXPECT_TRUE(IsDotNetInstalled(dnv20));
  // 2.0 is installed but not in this mask, so it does not count.
  EXPECT_FALSE(IsDotNetInstalled(dnv35 | dnv11));
  EXPECT_FALSE(IsDotNetInstalled(0));
}

// Versions from 1.1 on are recognised by a number of at most four bytes, 1.0 by a text of at most
// eleven. "3321-3705" takes 10 bytes with its zero, the binary form with the extra 'x' exactly 11,
// and "3321-3705 x" takes 12 and is refused.
TEST_F(DotNetDetectionTest, ValueFormsOfTheNumberAndOfTheVersion10Text) {
  struct Case {
    const char* what;
    std::uint8_t versions;
    const char* key;
    const char* value;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
    bool installed;
  } cases[] = {
      {"3.0 by InstallSuccess", dnv30, "Software\\Microsoft\\NET Framework Setup\\NDP\\v3.0\\Setup", "InstallSuccess",
       regDword, Dword(1), true},
      {"3.0 by Install is not", dnv30, "Software\\Microsoft\\NET Framework Setup\\NDP\\v3.0\\Setup", "Install",
       regDword, Dword(1), false},
      {"3.5 with 0", dnv35, "Software\\Microsoft\\NET Framework Setup\\NDP\\v3.5", "Install", regDword, Dword(0), false},
      {"1.1 as binary 01, type not checked", dnv11, "Software\\Microsoft\\NET Framework Setup\\NDP\\v1.1.4322",
       "Install", regBinary, {1}, true},
      {"2.0 as the text \"1\"", dnv20, kV20, "Install", regSz, Text("1"), false},
      {"2.0 larger than four bytes", dnv20, kV20, "Install", regBinary, {1, 0, 0, 0, 0}, false},
      {"1.0 by its text", dnv10, kV10, "Install", regSz, Text("3321-3705"), true},
      {"1.0 read up to its zero", dnv10, kV10, "Install", regBinary, {'3', '3', '2', '1', '-', '3', '7', '0', '5', 0, 'x'},
       true},
      {"1.0 another build", dnv10, kV10, "Install", regSz, Text("3321-3706"), false},
      {"1.0 longer than eleven bytes", dnv10, kV10, "Install", regSz, Text("3321-3705 x"), false},
      {"1.0 as the number 1", dnv10, kV10, "Install", regDword, Dword(1), false},
  };
  for (const Case& c : cases) {
    // Each case needs an empty registry, or a key left by an earlier case could satisfy it.
    test::UseFreshMachine();
    SetValue(hkeyLocalMachine, c.key, c.value, c.type, c.data);
    EXPECT_EQ(IsDotNetInstalled(c.versions), c.installed) << c.what;
  }
}

TEST(DotNetPageTexts, RequiredVersionAndLinkTarget) {
  // The highest version in the mask is the one shown.
  EXPECT_EQ(RequiredDotNetVersion(dnv20 | dnv30 | dnv35), "3.5");
  EXPECT_EQ(RequiredDotNetVersion(dnv10 | dnv11), "1.1");
  EXPECT_EQ(RequiredDotNetVersion(dnv10), "1.0");
  // No known version has this bit, so the placeholder text is returned.
  EXPECT_EQ(RequiredDotNetVersion(0x20), "??.??");
  const std::string page = DefaultDotNetDownloadPage();
  EXPECT_EQ(DotNetDownloadTarget(page, "3.5"), page + "?v=3.5");
  // The version is appended to the default page alone; even one added character makes it another
  // address, which stays as it is.
  EXPECT_EQ(DotNetDownloadTarget(page + "#", "3.5"), page + "#");
  EXPECT_EQ(DotNetDownloadTarget("https://example.com/net", "2.0"), "https://example.com/net");
}

TEST(InstallerCommandLines, WindowsInstallerPackagesGoToMsiexecWithoutParameters) {
  EXPECT_EQ(InstallerCommandLine("C:\\Temp\\setup.exe", "/q /norestart"), "\"C:\\Temp\\setup.exe\" /q /norestart");
  // The separating space is written even when there are no parameters.
  EXPECT_EQ(InstallerCommandLine("C:\\Temp\\dotnetfx.exe", ""), "\"C:\\Temp\\dotnetfx.exe\" ");
  // The extension is matched in any case, and the given "/q" is dropped.
  EXPECT_EQ(InstallerCommandLine("C:\\Temp\\RUNTIME.MSI", "/q"), "msiexec /i \"C:\\Temp\\RUNTIME.MSI\"");
  EXPECT_EQ(InstallerCommandLine("C:\\Temp\\a b.Msi", ""), "msiexec /i \"C:\\Temp\\a b.Msi\"");
}

class PrerequisiteDetectionTest : public test::FreshMachine {
 protected:
  // Resolves the system folders anew on each call, so the result follows the machine as it is at
  // that moment. The other inputs of the expander are fixed, as the tests here use no placeholder
  // but %SYSTEM%.
  bool Detected(const T3rdParty& component) const {
    const TSystemFolders systemFolders = ResolveSystemFolders();
    const TSpecialFolders specialFolders;
    const TSystemFolderList list{""};
    const std::string packagePath = "C:\\Setup\\Product.exe";
    const bool removable = false;
    const std::string removableFolder;
    const TPlaceholderExpander expander{systemFolders, specialFolders, list, packagePath, removable, removableFolder};
    return IsPrerequisiteInstalled(component, expander);
  }
};

TEST_F(PrerequisiteDetectionTest, RootNamesWholeAndInAnyCase) {
  // The value exists under three roots. The short name HKLM is refused although the same key
  // exists under the full name.
  SetValue(hkeyCurrentUser, "Software\\Rt", "Version", regSz, Text("1"));
  SetValue(hkeyLocalMachine, "Software\\Rt", "Version", regSz, Text("1"));
  SetValue(hkeyClassesRoot, "Rt.Document", "Version", regSz, Text("1"));
  struct Case {
    const char* key;
    bool installed;
  } cases[] = {
      {"HKEY_CURRENT_USER\\Software\\Rt", true},   {"hkey_local_machine\\Software\\Rt", true},
      {"HKEY_CLASSES_ROOT\\Rt.Document", true},   {"HKEY_Local_Machine\\Software\\Missing", false},
      {"HKLM\\Software\\Rt", false},              {"HKEY_USERS\\.DEFAULT\\Software\\Rt", false},
      {"HKEY_CURRENT_CONFIG\\Software\\Rt", false}, {"Software\\Rt", false},
  };
  for (const Case& c : cases) {
    T3rdParty component;
    component.detectionKey = c.key;
    component.detectionValueName = "Version";
    EXPECT_EQ(Detected(component), c.installed) << c.key;
  }
  // A false result above cannot tell an unknown root from a missing key, so these two roots are
  // checked on the split itself.
  EXPECT_EQ(SplitDetectionKey("HKEY_USERS\\S-1-5\\Rt")->root, hkeyUsers);
  EXPECT_EQ(SplitDetectionKey("HKEY_CURRENT_CONFIG\\System")->subKey, "System");
}

TEST_F(PrerequisiteDetectionTest, ExpectedDataByTheValuesType) {
  const char* key = "HKEY_LOCAL_MACHINE\\Software\\Rt";
  // A dword is compared as an unsigned number, so "01" equals 1 and "yes" equals nothing. Other
  // data is compared as text up to its first zero, ignoring case. An empty expectation accepts any
  // data.
  struct Case {
    const char* what;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
    const char* expected;
    bool installed;
  } cases[] = {
      {"dword 1, expected 1", regDword, Dword(1), "1", true},
      {"dword 1, expected 01", regDword, Dword(1), "01", true},
      {"dword 4294967295 as a decimal text", regDword, Dword(0xFFFFFFFF), "4294967295", true},
      {"dword 1, expected 2", regDword, Dword(1), "2", false},
      {"dword 1, expected yes", regDword, Dword(1), "yes", false},
      {"text 1, expected 1", regSz, Text("1"), "1", true},
      {"text in another case", regSz, Text("Ready"), "rEADY", true},
      {"text compared up to its zero", regBinary, {'o', 'k', 0, 'x'}, "ok", true},
      {"text differs", regSz, Text("1.0"), "1", false},
      {"any data when none is expected", regBinary, {9, 9}, "", true},
  };
  for (const Case& c : cases) {
    test::UseFreshMachine();
    SetValue(hkeyLocalMachine, "Software\\Rt", "State", c.type, c.data);
    T3rdParty component;
    component.detectionKey = key;
    component.detectionValueName = "State";
    component.expectedValueData = c.expected;
    EXPECT_EQ(Detected(component), c.installed) << c.what;
  }
}

TEST_F(PrerequisiteDetectionTest, KeyValueAndFileEachMustHold) {
  // One byte more than the 261 that detection can read.
  SetValue(hkeyLocalMachine, "Software\\Rt", "Big", regBinary, std::vector<std::uint8_t>(262, 'a'));
  T3rdParty component;
  // A component without any criterion counts as installed.
  EXPECT_TRUE(Detected(component)) << "nothing to detect by";
  component.detectionKey = "HKEY_LOCAL_MACHINE\\Software\\Rt";
  EXPECT_TRUE(Detected(component)) << "the key alone";
  // Once a value is named, the key alone no longer suffices.
  component.detectionValueName = "Missing";
  EXPECT_FALSE(Detected(component));
  component.detectionValueName = "Big";
  EXPECT_FALSE(Detected(component)) << "more than the 261-byte buffer";
  // Without a key the value name "Big", which is still set, is not looked at, so the file alone
  // decides from here on.
  component.detectionKey.clear();
  component.detectionFilePath = "%SYSTEM%\\rt.dll";
  EXPECT_FALSE(Detected(component));
  // An empty file is enough: its presence is checked, not its content.
  WriteText(InMachine("drive_c/Windows/System32/rt.dll"), "");
  EXPECT_TRUE(Detected(component)) << "the file, its placeholder expanded";
  // The file is still there, but one criterion that fails outweighs another that holds.
  component.detectionKey = "HKEY_LOCAL_MACHINE\\Software\\Missing";
  EXPECT_FALSE(Detected(component)) << "the file, but not the key";
}

}  // namespace
}  // namespace corvane
