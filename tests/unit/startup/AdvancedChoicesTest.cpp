// What the advanced screens change in the installation that follows: the folders typed on the
// folder screen and the file types left unticked, and the silent run that keeps the package's own.

#include <gtest/gtest.h>

#include "app/SilentMode.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "support/MachineFiles.h"
#include "unit/startup/StartupFixture.h"

namespace corvane {
namespace {

// Opens the key for reading only and closes it again, so asking leaves the registry as it was.
// Whatever the reason an open fails, the key counts as absent.
bool KeyExists(const std::string& key) {
  platform::RegKey handle = 0;
  if (platform::RegOpen(platform::hkeyClassesRoot, key, platform::keyRead, handle) != platform::errSuccess) return false;
  platform::RegClose(handle);
  return true;
}

// Main.txt into %APPFOLDER%, two file types that it opens.
PackageSpec AdvancedPackage() {
  PackageSpec spec = test::SmallPackage();
  spec.advancedOptions = true;
  // The order matters to the tests: CheckBox1 on the file type screen belongs to the first entry,
  // .dma, and .dmb is the one left ticked.
  for (const char* extension : {".dma", ".dmb"}) {
    FileTypeSpec fileType;
    fileType.description = "Demo";
    fileType.extension = extension;
    fileType.verbs = {{"open", "Main.txt", ""}};
    spec.fileTypes.push_back(fileType);
  }
  return spec;
}

class AdvancedChoicesTest : public test::StartupTest {
 protected:
  // The form must exist and have a control of this name, since the result is dereferenced at once.
  // Callers cast to the concrete type, so the name must also belong to a control of that type.
  forms::TControl& Control(const std::string& name) { return *form_->FindControl(name); }
};

TEST_F(AdvancedChoicesTest, TheFilesGoToTheFolderTypedAndTheUntickedTypeIsNotAssociated) {
  TFormSetup& form = StartWizard(AdvancedPackage());
  form.Press(TTrigger::Advanced);
  ASSERT_EQ(form.Screen(), TScreen::Folders);
  // Typed with a trailing backslash, while the test below types the same folder without one. Both
  // must end in the same path for Main.txt.
  static_cast<forms::TEdit&>(Control("Edit1")).SetText("C:\\Elsewhere\\Demo\\");
  form.Press(TTrigger::Proceed);
  ASSERT_EQ(form.Screen(), TScreen::FileTypes);
  static_cast<forms::TCheckBox&>(Control("CheckBox1")).SetChecked(false);
  form.Press(TTrigger::Proceed);
  form.RunInstallation();

  EXPECT_EQ(test::ReadMachineFile("C:\\Elsewhere\\Demo\\Main.txt"), "main file");
  // InstalledFiles looks only below the package's own folder in Program Files, so an empty list
  // shows that the typed folder replaced it and was not merely added.
  EXPECT_TRUE(InstalledFiles().empty());
  EXPECT_FALSE(KeyExists(".dma"));
  EXPECT_TRUE(KeyExists(".dmb"));
  EXPECT_TRUE(ShownBoxes().empty());
}

// Going back treats the two screens differently. The typed folder is still in Edit1 and is used by
// the installation, whereas the cleared tick is dropped, so .dma is associated after all.
TEST_F(AdvancedChoicesTest, BackFromTheFileTypesKeepsTheFoldersButNotTheTicks) {
  TFormSetup& form = StartWizard(AdvancedPackage());
  form.Press(TTrigger::Advanced);
  static_cast<forms::TEdit&>(Control("Edit1")).SetText("C:\\Elsewhere\\Demo");
  form.Press(TTrigger::Proceed);
  static_cast<forms::TCheckBox&>(Control("CheckBox1")).SetChecked(false);
  form.Press(TTrigger::Back);
  ASSERT_EQ(form.Screen(), TScreen::Folders);
  EXPECT_EQ(static_cast<forms::TEdit&>(Control("Edit1")).Text(), "C:\\Elsewhere\\Demo");
  form.Press(TTrigger::Back);
  ASSERT_EQ(form.Screen(), TScreen::Welcome);
  // Started from the welcome screen, after both advanced screens have been left backwards. What
  // the installation uses is therefore what the form kept, not what a screen handed on.
  form.RunInstallation();

  EXPECT_EQ(test::ReadMachineFile("C:\\Elsewhere\\Demo\\Main.txt"), "main file");
  EXPECT_TRUE(KeyExists(".dma"));
}

TEST_F(AdvancedChoicesTest, TheSilentRunInstallsIntoThePackageFoldersWithEveryTypeItAssociates) {
  // CreateForm and not StartWizard: the form has only been created here, and RunSilent takes it
  // through the rest without the wizard's FormShow.
  CreateForm(AdvancedPackage(), {"/silent"});
  RunSilent(*form_);
  EXPECT_EQ(test::ReadMachineFile("C:\\Program Files\\Demo\\Main.txt"), "main file");
  EXPECT_TRUE(KeyExists(".dma"));
  EXPECT_TRUE(KeyExists(".dmb"));
}

}  // namespace
}  // namespace corvane
