// The support DLL in the startup sequence: its permission, its folders, its component hook and
// its errors, with the libraries of tests/fixtures/supportdll packaged as the package's DLL.

#include <gtest/gtest.h>

#include "platform/host/PendingRenames.h"
#include "unit/startup/StartupFixture.h"

namespace corvane {
namespace {

using test::Message;

struct Folder {
  std::string key;
  std::string displayName;
  std::string path;
  bool shared;

  bool operator==(const Folder&) const = default;
  friend void PrintTo(const Folder& f, std::ostream* out) {
    *out << "{" << f.key << ", " << f.displayName << ", " << f.path << ", shared " << f.shared << "}";
  }
};

std::vector<Folder> FoldersOf(const TSpecialFolders& folders) {
  std::vector<Folder> list;
  for (const auto& [key, folder] : folders) list.push_back({key, folder.displayName, folder.path, folder.shared});
  return list;
}

PackageSpec PackageWithLibrary(const std::string& variant) {
  PackageSpec spec = test::SmallPackage();
  spec.folders.appCommon = "%COMMONFILES%\\Demo\\";
  spec.support.readme = PackagedFile{"Readme.txt", std::string_view("notes"), 0, std::nullopt};
  if (!variant.empty()) spec.support.supportDll = test::SupportLibrary(variant);
  return spec;
}

// The folders of settings tokens 12 and 13, expanded.
std::vector<Folder> SettingsFolders() {
  return {
      {"%APPFOLDER%", Message(31), "C:\\Program Files\\Demo", false},
      {"%APPCOMMONFOLDER%", Message(32), "C:\\Program Files\\Common Files\\Demo", true},
  };
}

class SupportDllStartupTest : public test::StartupTest {};

TEST_F(SupportDllStartupTest, WithoutALibraryOnlyThePackageFoldersExist) {
  TFormSetup& form = StartWizard(PackageWithLibrary(""));
  EXPECT_EQ(FoldersOf(form.SpecialFolders()), SettingsFolders());
  // An empty system folder list knows no token of its own.
  EXPECT_EQ(form.Expander().ExpandLeadingPlaceholder("%FONTFOLDER%\\a.ttf").text, "%FONTFOLDER%\\a.ttf");
  EXPECT_EQ(form.Sections().components.size(), 1u);
}

TEST_F(SupportDllStartupTest, RefusalReadsNothingMoreAndCleansUp) {
  WriteText(InMachine("drive_c/Users/user/AppData/Local/Temp/CorvaneSetup.exe"), "the runtime");
  TFormSetup& form = StartWizard(PackageWithLibrary("deny"));
  EXPECT_TRUE(forms::Application().Terminated());
  EXPECT_TRUE(form.Sections().components.empty());
  EXPECT_EQ(form.Sections().files.Count(), 0u);
  // Neither the folders are expanded nor the column arranged.
  EXPECT_EQ(form.SpecialFolders().Find("%APPFOLDER%")->path, "%PROGRAMFILES%\\Demo");
  EXPECT_TRUE(form.BtnAdvanced.Visible());
  EXPECT_EQ(TemporaryFiles(), (std::vector<std::string>{"CorvaneSetup.exe", "Readme.txt", "Support.dll"}));
  EXPECT_TRUE(ShownBoxes().empty());

  DestroyForm();
  // The runtime's own image cannot go while it runs: its deletion waits for the next start.
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{"CorvaneSetup.exe"});
  platform::host::CarryOutPendingRenames();
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(SupportDllStartupTest, FoldersAndSelectionOfTheLibraryAreTaken) {
  PackageSpec spec = PackageWithLibrary("folders");
  spec.components.front().selected = false;
  ComponentSpec extras = spec.components.front();
  extras.name = "Extras";
  extras.dependencies = {"Main"};
  spec.components.push_back(extras);

  TFormSetup& form = StartWizard(spec);
  std::vector<Folder> folders = SettingsFolders();
  // Its path builds on %APPFOLDER%, which comes first in the list and so is expanded already.
  folders.push_back({"%DATA%", "Data folder", "C:\\Program Files\\Demo\\Data", true});
  EXPECT_EQ(FoldersOf(form.SpecialFolders()), folders);

  const TExpansion shared = form.Expander().ExpandLeadingPlaceholder("%SHAREDDATA%\\x");
  EXPECT_EQ(shared.text, "D:\\Shared\\x");
  EXPECT_TRUE(shared.shared);
  EXPECT_EQ(form.Expander().ExpandLeadingPlaceholder("%FONTFOLDER%").text, "C:\\Windows\\Fonts");

  // The library answers 1 for selected; the required flags follow the new selection.
  const std::vector<TComponentData>& components = form.Sections().components;
  ASSERT_EQ(components.size(), 2u);
  EXPECT_TRUE(components[0].selected);
  EXPECT_TRUE(components[1].selected);
  EXPECT_TRUE(components[0].required);
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(SupportDllStartupTest, RaisingRoutinesAreShownAndStartupGoesOn) {
  PackageSpec spec = PackageWithLibrary("raises");
  spec.components.front().selected = false;
  TFormSetup& form = StartWizard(spec);

  std::vector<std::string> expected;
  for (const char* routine : {"AllowInstallation", "GetSystemFolders", "GetInstallFolders", "GetComponentSelection"})
    expected.push_back(std::string("Corvane Setup | error | ok | An error occurred while calling the routine ") +
                       routine + "() in the support DLL: \rThe support library failed");
  EXPECT_EQ(ShownBoxes(), expected);

  EXPECT_EQ(FoldersOf(form.SpecialFolders()), SettingsFolders());
  ASSERT_EQ(form.Sections().components.size(), 1u);
  EXPECT_FALSE(form.Sections().components[0].selected);
  EXPECT_TRUE(form.Sections().components[0].selectable);
  EXPECT_FALSE(form.BtnAdvanced.Visible());
  EXPECT_EQ(form.BtnExit.Top(), 231);
}

}  // namespace
}  // namespace corvane
