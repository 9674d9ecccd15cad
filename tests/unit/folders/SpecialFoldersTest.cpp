#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folders/InstallFolders.h"
#include "folders/PlaceholderExpander.h"
#include "folders/SpecialFolders.h"

namespace corvane {
namespace {

// "KEY|display name|path" with a trailing "|*" for a shared folder, one per folder in list order.
std::vector<std::string> Describe(const TSpecialFolders& folders) {
  std::vector<std::string> lines;
  for (const auto& [key, folder] : folders) {
    lines.push_back(key + "|" + folder.displayName + "|" + folder.path + (folder.shared ? "|*" : ""));
  }
  return lines;
}

TEST(SettingsFoldersTest, AddsOneFolderPerNonEmptyToken) {
  TSpecialFolders folders;
  AddSettingsFolders(folders, {"%PROGRAMFILES%\\Vendor\\", "", "%PROGRAMSMENU%\\Vendor"},
                     {"&Application", "C&ommon", "&Menu"});
  EXPECT_EQ(Describe(folders), (std::vector<std::string>{"%APPFOLDER%|&Application|%PROGRAMFILES%\\Vendor",
                                                         "%APPMENU%|&Menu|%PROGRAMSMENU%\\Vendor"}));

  TSpecialFolders common;
  AddSettingsFolders(common, {"", "%COMMONFILES%\\Vendor", ""}, {"", "Common", ""});
  EXPECT_EQ(Describe(common), std::vector<std::string>{"%APPCOMMONFOLDER%|Common|%COMMONFILES%\\Vendor|*"});
}

TEST(InstallFoldersTest, ParsesRecordsAndStopsAtAnIncompleteOne) {
  const struct {
    const char* text;
    std::vector<std::string> folders;
  } cases[] = {
      {"", {}},
      {"%DATA%|Data folder|*%APPFOLDER%\\Data|", {"%DATA%|Data folder|%APPFOLDER%\\Data|*"}},
      // keys are upper-cased for the locale (0xE4 is a-umlaut in code page 1252), paths lose a
      // trailing backslash, a "*" elsewhere than first is part of the path
      {"%d\xE4ta%|D|C:\\Data\\|%LOGS%||C:\\*Logs|",
       {"%D\xC4TA%|D|C:\\Data", "%LOGS%||C:\\*Logs"}},
      {"%A%|A|C:\\A|%B%|B|C:\\B", {"%A%|A|C:\\A"}},
      {"%A%|A|C:\\A|%B%|B", {"%A%|A|C:\\A"}},
      {"%A%|A|C:\\A|%B%", {"%A%|A|C:\\A"}},
      {"%A%|A", {}},
      // a line break in any field drops that record alone
      {"%A%|A\r\nB|C:\\A|%B%|B|C:\\B|", {"%B%|B|C:\\B"}},
      {"%A\n%|A|C:\\A|%B%|B|C:\\B\r|%C%|C|C:\\C|", {"%C%|C|C:\\C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TSpecialFolders folders;
    AddInstallFolders(folders, c.text);
    EXPECT_EQ(Describe(folders), c.folders);
  }
}

// Startup order: package folders, then the support DLL's, then one expansion pass in list order.
TEST(ExpandSpecialFoldersTest, EachPathSeesTheFoldersExpandedBeforeIt) {
  TSystemFolders systemFolders;
  systemFolders.programFiles = "C:\\Program Files";
  systemFolders.commonFiles = "C:\\Program Files\\Common Files";
  TSpecialFolders folders;
  const TSystemFolderList noList;
  const std::string packagePath = "C:\\Setup\\Product.exe";
  const bool removableDrivePath = false;
  const std::string removableDriveFolder;
  const TPlaceholderExpander expander(systemFolders, folders, noList, packagePath, removableDrivePath,
                                      removableDriveFolder);

  AddSettingsFolders(folders, {"%PROGRAMFILES%\\Vendor", "%COMMONFILES%\\Vendor", "%DATA%\\Menu"},
                     {"Application", "Common", "Menu"});
  AddInstallFolders(folders, "%DATA%|Data folder|*%APPFOLDER%\\Data|");
  ExpandSpecialFolders(folders, expander);

  EXPECT_EQ(Describe(folders), (std::vector<std::string>{
                                   "%APPFOLDER%|Application|C:\\Program Files\\Vendor",
                                   "%APPCOMMONFOLDER%|Common|C:\\Program Files\\Common Files\\Vendor|*",
                                   "%APPMENU%|Menu|%APPFOLDER%\\Data\\Menu",
                                   "%DATA%|Data folder|C:\\Program Files\\Vendor\\Data|*",
                               }));
}

}  // namespace
}  // namespace corvane
