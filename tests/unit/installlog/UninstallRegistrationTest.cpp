/*
 * Checks what the uninstall registration writes to the registry and what it enters in
 * context.registryEntries. Each case prepares a fresh machine with PrepareRun, sets product, files
 * or shortcuts, then constructs a TUninstallRegistration from the context and a byte count and
 * calls Write. Results are read back through the platform's registry calls. Values and entries are
 * checked separately because they can differ: without rights the entries are made although nothing
 * is written.
 */
#include "engine/UninstallRegistration.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

#include "InstallationFixture.h"
#include "engine/UninstallerItem.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

const std::string kUninstallKeys = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const std::string kUninstallKey = kUninstallKeys + "\\Pear Writer";
const std::string kLogPathsKey = "Software\\Brindle\\Hathel";
const std::string kLogPath = std::string(kApplicationFolder) + "\\Tessel.log";

// A text value as its text (the terminating zero checked); a DWORD as "dword " and its number.
std::string ValueText(platform::RegKey key, const std::string& name) {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
  EXPECT_EQ(platform::RegQuery(key, name, type, data), platform::errSuccess) << name;
  // The bytes are stored lowest first: 12 13 00 00 in hexadecimal is 4882. The top byte is widened
  // to unsigned before the shift, as a plain int would overflow for values from 2^31 up, which the
  // size test reaches.
  if (type == platform::regDword && data.size() == 4)
    return "dword " + std::to_string(data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t{data[3]} << 24);
  EXPECT_EQ(type, platform::regSz) << name;
  EXPECT_TRUE(!data.empty() && data.back() == 0) << name << " has its terminating zero counted";
  // The zero is cut off. The check for empty data keeps the end from moving before the beginning
  // when the expectation above has already failed.
  return std::string(data.begin(), data.end() - (data.empty() ? 0 : 1));
}

// The key's values in the order the registry keeps them; none when the key is missing.
Values ValuesOf(const std::string& subKey) {
  Values values;
  platform::RegKey key = 0;
  // A key that cannot be opened and a key without values both give an empty list, so tests that
  // must tell them apart open the key themselves.
  if (platform::RegOpen(platform::hkeyLocalMachine, subKey, platform::keyRead, key) != platform::errSuccess)
    return values;
  std::string name;
  for (std::uint32_t i = 0; platform::RegEnumValueName(key, i, name) == platform::errSuccess; ++i)
    values.emplace_back(name, ValueText(key, name));
  platform::RegClose(key);
  return values;
}

// Returns nullopt for a missing value and an empty string for one that is present but empty, which
// the tests for left-out values rely on.
std::optional<std::string> UninstallValue(const std::string& name) {
  for (const auto& [valueName, text] : ValuesOf(kUninstallKey))
    if (valueName == name) return text;
  return std::nullopt;
}

// Uses local time, matching the day that the registration is expected to write.
std::string TodayAsDigits() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char digits[16];
  std::strftime(digits, sizeof digits, "%Y%m%d", &local);
  return digits;
}

class UninstallRegistrationTest : public InstallationTest {
 protected:
  void SetUp() override {
    InstallationTest::SetUp();
    PrepareRun();
  }

  // A fresh machine and a run that has placed its uninstaller and chosen its log.
  void PrepareRun(const std::vector<std::pair<std::string, std::string>>& iniChanges = {}) {
    // Replaces the whole machine, so the registry starts empty again and a loop can call this once
    // per case.
    test::UseFreshMachine(iniChanges.empty() ? "" : test::DefaultMachineIniWith(iniChanges));
    // Only the entries are cleared. Product, installed paths and shortcuts stay from the case
    // before, so a test that varies them must set or reset them itself.
    context.registryEntries.clear();
    // Asked for only after the machine is in place, because the choice of uninstaller depends on
    // its Windows version.
    uninstallerPath = MakeUninstallerItem(context).targetPath;
    context.logPath = kLogPath;
  }

  void AddShortcut(std::uint16_t target, std::uint16_t icon, std::uint8_t iconIndex) {
    TShortcutData& shortcut = context.shortcutList.emplace_back();
    shortcut.targetFile = target;
    shortcut.iconFile = icon;
    shortcut.iconIndex = iconIndex;
  }
  void AddDesktopShortcut(std::uint16_t target, std::uint16_t icon, std::uint8_t iconIndex) {
    AddShortcut(target, icon, iconIndex);
    // The desktop shortcut is an index into the list, so it is taken right after the new shortcut
    // was appended.
    context.desktopShortcut = context.shortcutList.size() - 1;
  }

  std::string uninstallerPath;
};

TEST_F(UninstallRegistrationTest, WritesEveryValueUnderTheMachineKeyAndEntersEach) {
  const std::string program = std::string(kApplicationFolder) + "\\PearWriter.exe";
  Install(kProgramFile, program);
  // Comes first so that the desktop shortcut has index 1; an icon taken from the first shortcut
  // would be noticed.
  AddShortcut(kHelpFile, kNoFileIndex, 0);
  AddDesktopShortcut(kProgramFile, kNoFileIndex, 2);
  // An entry made earlier in the run, which the registration has to leave in place.
  context.registryEntries.insert("HKEY_CURRENT_USER\\Software\\Orchard\t*");

  // 5,000,000 bytes are 4882.8 KiB, and the fraction is dropped: EstimatedSize is 4882.
  const TUninstallRegistration registration(context, 5'000'000);
  EXPECT_TRUE(ValuesOf(kLogPathsKey).empty() && ValuesOf(kUninstallKey).empty())
      << "nothing is written before the log it names is in place";
  registration.Write();

  EXPECT_EQ(ValuesOf(kLogPathsKey), (Values{{"Pear Writer", kLogPath}}));
  // Compared as a list, so the order in which the values are kept counts as well.
  EXPECT_EQ(ValuesOf(kUninstallKey), (Values{
                                         {"DisplayName", "Orchard Soft Pear Writer 2.5.1"},
                                         {"DisplayIcon", program + ",2"},
                                         {"UninstallString", uninstallerPath + " \"" + kLogPath + "\""},
                                         {"NoModify", "dword 1"},
                                         {"NoRepair", "dword 1"},
                                         {"EstimatedSize", "dword 4882"},
                                         {"InstallDate", TodayAsDigits()},
                                         {"InstallLocation", kApplicationFolder},
                                         {"DisplayVersion", "2.5.1"},
                                         {"VersionMajor", "2"},
                                         {"VersionMinor", "5"},
                                         {"Publisher", "Orchard Soft"},
                                         {"HelpLink", "https://orchard.example/pear"},
                                         {"URLInfoUpdate", "https://orchard.example/pear"},
                                         {"URLInfoAbout", "https://orchard.example"},
                                     }));
  // An entry is the full key path with its hive, a tab and the value's name.
  const std::string entry = "HKEY_LOCAL_MACHINE\\" + kUninstallKey + "\t";
  EXPECT_EQ(context.registryEntries,
            (TSortedStrings{
                "HKEY_CURRENT_USER\\Software\\Orchard\t*",
                "HKEY_LOCAL_MACHINE\\Software\\Brindle\\Hathel\tPear Writer",
                entry + "DisplayName",     entry + "DisplayIcon",     entry + "UninstallString",
                entry + "NoModify",        entry + "NoRepair",        entry + "EstimatedSize",
                entry + "InstallDate",     entry + "InstallLocation", entry + "DisplayVersion",
                entry + "VersionMajor",    entry + "VersionMinor",    entry + "Publisher",
                entry + "HelpLink",        entry + "URLInfoUpdate",   entry + "URLInfoAbout",
            }));
}

TEST_F(UninstallRegistrationTest, OnOlderWindowsTheClassicUninstallerIsRegistered) {
  // SetUp has already prepared a current Windows; this replaces it with version 5.1 before
  // anything is registered.
  PrepareRun({{"version=10.0", "version=5.1"}});
  TUninstallRegistration(context, 0).Write();
  EXPECT_EQ(UninstallValue("UninstallString"), "C:\\Windows\\UnTessel.exe \"" + kLogPath + "\"");
}

TEST_F(UninstallRegistrationTest, VersionParts) {
  struct Case {
    const char* version;
    const char* major;  // nullptr: neither part is written
    const char* minor;
  };
  // Both parts are written or neither: "2." and ".5" each lack one side of the dot, so they give
  // none. In "2.5.1" the minor part ends at the second dot, while "1..2" gives ".2".
  const Case cases[] = {
      {"2.5.1", "2", "5"},      {"2", nullptr, nullptr}, {"2.", nullptr, nullptr},
      {".5", nullptr, nullptr}, {"1..2", "1", ".2"},     {"  3.10 ", "3", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    PrepareRun();
    SetProduct("Orchard Soft", "", "Pear Writer", "", c.version);
    TUninstallRegistration(context, 0).Write();
    // The version is registered as given, including the spaces around "  3.10 "; only the two
    // parts are trimmed.
    EXPECT_EQ(UninstallValue("DisplayVersion"), c.version);
    EXPECT_EQ(UninstallValue("VersionMajor"), c.major ? std::optional<std::string>(c.major) : std::nullopt);
    EXPECT_EQ(UninstallValue("VersionMinor"), c.minor ? std::optional<std::string>(c.minor) : std::nullopt);
  }
}

TEST_F(UninstallRegistrationTest, WithoutVersionOrCompanyTheirValuesAreLeftOut) {
  SetProduct("", "", "Pear Writer", "", "");
  TUninstallRegistration(context, 0).Write();
  EXPECT_EQ(UninstallValue("DisplayName"), "Pear Writer");
  for (const char* name : {"DisplayVersion", "VersionMajor", "VersionMinor", "Publisher", "HelpLink"}) {
    EXPECT_EQ(UninstallValue(name), std::nullopt) << name;
    // A value that is left out must not be entered either, or the entries would name something
    // this run did not set.
    EXPECT_FALSE(context.registryEntries.contains("HKEY_LOCAL_MACHINE\\" + kUninstallKey + "\t" + name)) << name;
  }
}

TEST_F(UninstallRegistrationTest, EstimatedSizeCountsWholeKibibytes) {
  // Sizes are rounded down, so 1023 bytes give 0 and 2047 give 1. 2^40 bytes are 2^30 KiB, which
  // shows that the byte count is not cut to 32 bits.
  const std::pair<std::uint64_t, const char*> cases[] = {
      {1023, "dword 0"}, {1024, "dword 1"}, {2047, "dword 1"}, {0x10000000000, "dword 1073741824"},
      {1ULL << 42, "dword 4294967295"}};  // capped: 4 TiB are 2^32 KiB
  for (const auto& [bytes, expected] : cases) {
    SCOPED_TRACE(bytes);
    PrepareRun();
    TUninstallRegistration(context, bytes).Write();
    EXPECT_EQ(UninstallValue("EstimatedSize"), expected);
  }
}

TEST_F(UninstallRegistrationTest, WebAddressesStandInForEachOther) {
  struct Case {
    const char* company;
    const char* product;
    const char* help;  // also URLInfoUpdate; nullptr: no web values
    const char* about;
  };
  // Help and update links prefer the product's address and the about link the company's. Each
  // falls back to the other address if its own is empty, and with both empty no link is written.
  const Case cases[] = {
      {"https://orchard.example", "https://pear.example", "https://pear.example", "https://orchard.example"},
      {"https://orchard.example", "", "https://orchard.example", "https://orchard.example"},
      {"", "https://pear.example", "https://pear.example", "https://pear.example"},
      {"", "", nullptr, nullptr},
  };
  // The null check is needed because a std::string must not be built from a null pointer.
  const auto optional = [](const char* text) { return text ? std::optional<std::string>(text) : std::nullopt; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.company) + " / " + c.product);
    PrepareRun();
    SetProduct("Orchard Soft", c.company, "Pear Writer", c.product, "2.5.1");
    TUninstallRegistration(context, 0).Write();
    EXPECT_EQ(UninstallValue("HelpLink"), optional(c.help));
    EXPECT_EQ(UninstallValue("URLInfoUpdate"), optional(c.help));
    EXPECT_EQ(UninstallValue("URLInfoAbout"), optional(c.about));
  }
}

TEST_F(UninstallRegistrationTest, DisplayIconFollowsTheDesktopShortcut) {
  const std::string program = std::string(kApplicationFolder) + "\\PearWriter.exe";
  const std::string icon = std::string(kApplicationFolder) + "\\Pear.ico";
  // The paths are held as plain pointers into program and icon above, so those strings have to
  // outlive the cases.
  struct Case {
    const char* name;
    bool desktopShortcut;
    const char* targetPath;
    std::uint16_t iconFile;
    const char* iconPath;
    std::optional<std::string> expected;
  };
  // An icon file that was chosen but not installed gives no value at all instead of falling back
  // to the target's own icon. A target that is not installed gives none even if its icon file is
  // there.
  const Case cases[] = {
      {"no desktop shortcut", false, program.c_str(), kNoFileIndex, "", std::nullopt},
      {"the target's own icon", true, program.c_str(), kNoFileIndex, "", program + ",3"},
      {"an installed icon file", true, program.c_str(), kIconFile, icon.c_str(), icon + ",3"},
      {"an icon file not installed", true, program.c_str(), kIconFile, "", std::nullopt},
      {"a target not installed", true, "", kIconFile, icon.c_str(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrepareRun();
    // PrepareRun keeps the shortcuts, so without this reset the case before would lend its desktop
    // shortcut to the next one.
    context.shortcutList.clear();
    context.desktopShortcut.reset();
    Install(kProgramFile, c.targetPath);
    Install(kIconFile, c.iconPath);
    if (c.desktopShortcut) AddDesktopShortcut(kProgramFile, c.iconFile, 3);
    TUninstallRegistration(context, 0).Write();
    EXPECT_EQ(UninstallValue("DisplayIcon"), c.expected);
    // The entry must exist exactly when the value does.
    EXPECT_EQ(context.registryEntries.contains("HKEY_LOCAL_MACHINE\\" + kUninstallKey + "\tDisplayIcon"),
              c.expected.has_value());
  }
}

TEST_F(UninstallRegistrationTest, WithoutRightsNothingIsWrittenButEverythingIsEntered) {
  // Without administrator rights the writes under the machine key fail, and Write must get through
  // all the same.
  PrepareRun({{"admin=1", "admin=0"}});
  TUninstallRegistration(context, 0).Write();
  EXPECT_EQ(ValuesOf(kLogPathsKey), Values{});
  EXPECT_EQ(ValuesOf(kUninstallKey), Values{});
  // The full set has 15 uninstall values; DisplayIcon is missing here because no desktop shortcut
  // was added.
  EXPECT_EQ(context.registryEntries.size(), 15u) << "the log path and 14 uninstall values";
}

TEST_F(UninstallRegistrationTest, AProductNameThatIsNoSingleKeyNameGetsNoUninstallEntry) {
  // An empty name would make the path end at the parent key, and a backslash would split the name
  // into two nested keys.
  for (const char* name : {"", "Pear\\Writer"}) {
    SCOPED_TRACE(name);
    PrepareRun();
    SetProduct("Orchard Soft", "", name, "", "2.5.1");
    TUninstallRegistration(context, 0).Write();
    // Looks at the parent key, where the values would have landed with an empty name.
    EXPECT_EQ(ValuesOf(kUninstallKeys), Values{});
    platform::RegKey nested = 0;
    EXPECT_EQ(platform::RegOpen(platform::hkeyLocalMachine, kUninstallKeys + "\\Pear", platform::keyRead, nested),
              platform::errFileNotFound);
    const std::string logPathEntry = "HKEY_LOCAL_MACHINE\\" + kLogPathsKey + "\t" + name;
    // The log path is still entered for both names, as there the name is a value's and not a
    // key's. For the empty name the entry ends with the tab.
    EXPECT_EQ(context.registryEntries, TSortedStrings{logPathEntry});
  }
}

}  // namespace
}  // namespace corvane
