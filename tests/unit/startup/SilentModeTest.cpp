// The installation without the wizard.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/SilentMode.h"
#include "fixtures/BitmapFile.h"
#include "unit/startup/StartupFixture.h"

namespace corvane {
namespace {

using test::Message;

class SilentModeTest : public test::StartupTest {
 protected:
  TFormSetup& RunSilent(const PackageSpec& spec) {
    TFormSetup& form = CreateForm(spec, {"/silent"});
    corvane::RunSilent(form);
    return form;
  }

  // The wizard's way to the same installation: the install button of a package without licence.
  void RunWizardInstallation(const PackageSpec& spec) { StartWizard(spec).RunInstallation(); }
};

// Support files of every kind ahead of the packaged files, and two files to tell apart.
PackageSpec PackageWithBackground() {
  PackageSpec spec = test::SmallPackage();
  spec.support.readme = PackagedFile{"Readme.txt", std::string_view("notes"), 0, std::nullopt};
  spec.files.push_back({"Second.txt", std::string_view("second file"), 0, std::nullopt});
  spec.components.front().folders.front().files.push_back({"Second.txt"});
  spec.background.emplace();
  static const std::string bitmap = fixtures::BitmapFileBytes(4, 4, [](int, int) { return 0x336699u; });
  spec.background->image = PackagedFile{"Back.bmp", std::string_view(bitmap), 0, std::nullopt};
  spec.background->topText = "Top";
  spec.background->bottomText = "Bottom";
  return spec;
}

TEST_F(SilentModeTest, WithoutRightsOneBoxAndNothingInstalled) {
  WithoutAdministratorRights();
  TFormSetup& form = RunSilent(test::SmallPackage());
  EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"Error | none | ok | " + Message(14) + "\r" + Message(15)}));
  EXPECT_TRUE(form.Sections().components.empty());
  EXPECT_TRUE(InstalledFiles().empty());
}

TEST_F(SilentModeTest, RefusalBySupportDllEndsWithoutABox) {
  PackageSpec spec = test::SmallPackage();
  spec.support.supportDll = test::SupportLibrary("deny");
  RunSilent(spec);
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_TRUE(InstalledFiles().empty());
}

TEST_F(SilentModeTest, BackgroundPackageInstallsWhatTheWizardInstalls) {
  const PackageSpec spec = PackageWithBackground();
  RunWizardInstallation(spec);
  const std::vector<std::string> byWizard = InstalledFiles();
  DestroyForm();

  folder_ = test::UseFreshMachine();
  RunSilent(spec);
  const std::vector<std::string> silently = InstalledFiles();
  EXPECT_EQ(silently, byWizard);
  EXPECT_NE(std::find(silently.begin(), silently.end(), "Main.txt: main file"), silently.end());
  EXPECT_NE(std::find(silently.begin(), silently.end(), "Second.txt: second file"), silently.end());
  EXPECT_TRUE(ShownBoxes().empty());
}

// The driver counts what it copies through the space line, shown or not.
TEST_F(SilentModeTest, TheInstallationCountsTheRequiredTotalOnTheSpaceLine) {
  const TFormSetup& form = RunSilent(test::SmallPackage());
  EXPECT_EQ(form.LabelLicense.Caption().rfind("Space required: 0.01 kB, that is ", 0), 0u)
      << form.LabelLicense.Caption();
  EXPECT_FALSE(form.LabelLicense.Visible());
}

// The drive screen is the only way to a removable drive, and silent mode never shows it.
TEST_F(SilentModeTest, RemovableDriveModeStillInstallsIntoTheApplicationFolder) {
  PackageSpec spec = test::SmallPackage();
  spec.removableDrive.mode = 2;
  spec.removableDrive.folder = "\\Demo";
  RunSilent(spec);
  const std::vector<std::string> installed = InstalledFiles();
  EXPECT_NE(std::find(installed.begin(), installed.end(), "Main.txt: main file"), installed.end());
}

}  // namespace
}  // namespace corvane
