/*
 * Checks how tokens in percent signs become folder paths, both for a single token at the start of
 * a text and for tokens anywhere in it. The fixture builds one expander over system folders,
 * special folders, a text list and the package's place. Tests change these inputs after the
 * expander is built and expect the next call to follow, so the expander must keep seeing the
 * fixture's own members. Special folders are looked up first, then the fixed vocabulary, then the
 * list.
 */
#include "folders/PlaceholderExpander.h"

#include "package/Placeholders.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace corvane {
namespace {

// Each field gets a path of its own, so a token wired to the wrong folder shows up as a wrong
// text.
TSystemFolders DistinctSystemFolders() {
  TSystemFolders folders;
  folders.windows = "C:\\Win";
  folders.systemDrive = "C:";
  folders.wininitIni = "C:\\Win\\WININIT.INI";
  folders.system = "C:\\Win\\Sys";
  folders.programFiles = "C:\\Program Files";
  folders.commonFiles = "C:\\Program Files\\Common";
  folders.startMenu = "C:\\Menu";
  folders.programs = "C:\\Menu\\Progs";
  folders.startup = "C:\\Menu\\Progs\\Start";
  folders.desktop = "C:\\Desk";
  folders.sendTo = "C:\\Send";
  folders.myDocuments = "C:\\Docs";
  folders.commonDocuments = "C:\\AllDocs";
  folders.appData = "C:\\Roaming";
  folders.localAppData = "C:\\Local";
  folders.commonAppData = "C:\\AllData";
  return folders;
}

// The expander is declared last because it is built from the members above it, which must exist by
// then. The special folders are added in the constructor's body, after the expander is built, and
// it must find them all the same.
class PlaceholderExpanderTest : public ::testing::Test {
 protected:
  PlaceholderExpanderTest() {
    specialFolders.Add("%APPFOLDER%", {"Application", "C:\\Program Files\\Vendor\\App", false});
    specialFolders.Add("%APPCOMMONFOLDER%", {"Common", "C:\\Program Files\\Common\\Vendor", true});
    // Also a token of the fixed vocabulary. Its path differs from systemFolders.desktop, so the
    // result tells which of the two was used.
    specialFolders.Add("%DESKTOP%", {"Own desktop", "X:\\OwnDesktop", true});
  }

  TSystemFolders systemFolders = DistinctSystemFolders();
  TSpecialFolders specialFolders;
  // Leading junk, a list token in mixed case, a fixed token (never reached), a value with a line
  // break, an empty value and a token without its closing percent sign.
  TSystemFolderList systemFolderList{
      "junk%FONTFOLDER%C:\\Win\\Fonts%SharedData%*D:\\Shared%SYSTEM%Z:\\Ignored%TWOLINES%C:\\a\r\nb%EMPTY%%"
      "BROKEN"};
  std::string packagePath = "D:\\Setup\\Product.exe";
  bool removableDrivePath = false;
  std::string removableDriveFolder = "E:\\Portable";
  TPlaceholderExpander expander{systemFolders,     specialFolders,     systemFolderList,
                                packagePath,       removableDrivePath, removableDriveFolder};

  struct LeadingCase {
    const char* text;
    const char* expected;
    bool shared;
  };

  void ExpectLeadingExpansions(std::span<const LeadingCase> cases) const {
    for (const LeadingCase& c : cases) {
      SCOPED_TRACE(c.text);
      // An unknown token is no error: the text comes back unchanged and not shared.
      const TExpansion expansion = expander.ExpandLeadingPlaceholder(c.text);
      EXPECT_EQ(expansion.text, c.expected);
      EXPECT_EQ(expansion.shared, c.shared);
    }
  }
};

TEST_F(PlaceholderExpanderTest, ExpandsTheLeadingToken) {
  // Only the token is replaced and the rest is appended as it stands. "%SETUPFOLDER%\data"
  // therefore gives "D:\Setup\\data" with two backslashes, as the setup folder keeps its trailing
  // one. A token after other text, as in "C:\%SYSTEM%", is left alone.
  const LeadingCase cases[] = {
      // the fixed vocabulary
      {"%PROGRAMFILES%\\Vendor\\App", "C:\\Program Files\\Vendor\\App", false},
      {"%COMMONFILES%", "C:\\Program Files\\Common", true},
      {"%STARTMENU%", "C:\\Menu", false},
      {"%PROGRAMSMENU%\\App", "C:\\Menu\\Progs\\App", false},
      {"%SENDTO%", "C:\\Send", false},
      {"%STARTUP%", "C:\\Menu\\Progs\\Start", false},
      {"%MYDOCUMENTS%", "C:\\Docs", false},
      {"%COMMONDOCUMENTS%", "C:\\AllDocs", false},
      {"%APPDATAROOT%", "C:\\Roaming", false},
      {"%LOCALAPPDATAROOT%", "C:\\Local", false},
      {"%COMMONAPPDATAROOT%", "C:\\AllData", false},
      {"%WINDOWS%\\Fonts", "C:\\Win\\Fonts", true},
      {"%SYSTEM%", "C:\\Win\\Sys", true},
      {"%SYSTEMDRIVE%\\x", "C:\\x", false},
      {"%SETUPFOLDER%\\data", "D:\\Setup\\\\data", false},
      {"%SETUPDRIVE%\\x", "D:\\x", false},
      // tokens are compared upper-cased
      {"%programfiles%\\x", "C:\\Program Files\\x", false},
      {"%AppFolder%\\bin", "C:\\Program Files\\Vendor\\App\\bin", false},
      // special folders come before the fixed vocabulary, and keep their own flag
      {"%DESKTOP%\\Link.lnk", "X:\\OwnDesktop\\Link.lnk", true},
      {"%APPCOMMONFOLDER%", "C:\\Program Files\\Common\\Vendor", true},
      // the support DLL's list, after the fixed vocabulary
      {"%FONTFOLDER%\\a.ttf", "C:\\Win\\Fonts\\a.ttf", false},
      {"%shareddata%\\x", "D:\\Shared\\x", true},
      {"%EMPTY%\\x", "\\x", false},
      // not a known token: unchanged, percent signs included
      {"%UNKNOWN%\\x", "%UNKNOWN%\\x", false},
      {"%BROKEN%", "%BROKEN%", false},
      {"%TWOLINES%\\x", "%TWOLINES%\\x", false},
      {"%JUNK%", "%JUNK%", false},
      // not a token at all
      {"", "", false},
      {"C:\\%SYSTEM%", "C:\\%SYSTEM%", false},
      {"%Program Files%\\x", "%Program Files%\\x", false},
      {"%PROGRAMFILES", "%PROGRAMFILES", false},
      {"%PROGRAM_FILES%", "%PROGRAM_FILES%", false},
      {"%", "%", false},
  };
  ExpectLeadingExpansions(cases);
}

// corvane-pack warns about every other token, so the list must be what the expander knows.
TEST_F(PlaceholderExpanderTest, ExpandsEveryBuiltInPlaceholder) {
  // The fixture's constructor leaves this folder out; without it the token would count as unknown.
  specialFolders.Add("%APPMENU%", {"Menu", "C:\\Menu\\Vendor", false});
  for (const std::string_view token : BuiltInPlaceholders()) {
    // An unknown token comes back as it was, so any other text proves that the expander knows it.
    EXPECT_NE(expander.ExpandLeadingPlaceholder(std::string(token)).text, token) << token;
  }
}

TEST_F(PlaceholderExpanderTest, SetupDriveOfANetworkPackageIsServerAndShare) {
  packagePath = "\\\\server\\share\\Product.exe";
  EXPECT_EQ(expander.ExpandLeadingPlaceholder("%SETUPDRIVE%").text, "\\\\server\\share");
  // The folder keeps its trailing backslash, while the drive above has none.
  EXPECT_EQ(expander.ExpandLeadingPlaceholder("%SETUPFOLDER%").text, "\\\\server\\share\\");
}

TEST_F(PlaceholderExpanderTest, RemovableDriveTakesEveryTokenToItsFolder) {
  // With the flag set, the application folder's token keeps the rest of the text, but any other
  // token gives the bare folder: "%WINDOWS%\Fonts" loses "\Fonts" and its shared flag. Text
  // without a leading token is untouched.
  removableDrivePath = true;
  const LeadingCase cases[] = {
      {"%APPFOLDER%\\Data", "E:\\Portable\\Data", false},
      {"%appfolder%\\Data", "E:\\Portable\\Data", false},
      {"%WINDOWS%\\Fonts", "E:\\Portable", false},
      {"%APPCOMMONFOLDER%\\x", "E:\\Portable", false},
      {"%UNKNOWN%\\x", "E:\\Portable", false},
      {"C:\\Fixed", "C:\\Fixed", false},
  };
  ExpectLeadingExpansions(cases);
}

TEST_F(PlaceholderExpanderTest, ExpandsEveryToken) {
  specialFolders.Add("%NESTED%", {"Nested", "C:\\Base\\%SYSTEM%", false});
  // A percent sign that opens no token is copied and the scan goes on behind it. In "%%SENDTO%"
  // the first sign stays and the second opens the token; in "100% sure, %SENDTO%" the sign before
  // SENDTO is still free to open one.
  const std::pair<const char*, const char*> cases[] = {
      {"\"%APPFOLDER%\\app.exe\" /arg", "\"C:\\Program Files\\Vendor\\App\\app.exe\" /arg"},
      {"%WINDOWS%;%SYSTEM%\\x;%unknown%;%SETUPFOLDER%", "C:\\Win;C:\\Win\\Sys\\x;%unknown%;D:\\Setup\\"},
      {"100% sure, %SENDTO%", "100% sure, C:\\Send"},
      {"%%SENDTO%", "%C:\\Send"},
      {"x%", "x%"},
      {"x%SENDTO", "x%SENDTO"},
      // an expanded value is scanned again
      {"%NESTED%\\x", "C:\\Base\\C:\\Win\\Sys\\x"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(expander.ExpandPlaceholders(text), expected);
  }
}

TEST_F(PlaceholderExpanderTest, AFolderNamingItselfCannotGrowTheTextWithoutBound) {
  // Each round puts 14 characters in place of the 11 of "%APPFOLDER%", so rescanning would grow
  // the text by 3 each time and never end without a limit.
  specialFolders.Find("%APPFOLDER%")->path = "C:\\%APPFOLDER%";
  const std::string expanded = expander.ExpandPlaceholders("%APPFOLDER%\\app.exe");
  // Two prefixes in a row prove that the value was scanned again at least once.
  EXPECT_EQ(expanded.rfind("C:\\C:\\", 0), 0u);
  // The margin leaves room for the last replacement and the rest of the text to pass the limit.
  EXPECT_LE(expanded.size(), TPlaceholderExpander::kMaxExpandedLength + 64);
}

}  // namespace
}  // namespace corvane
