// Where the support files go.

#include <gtest/gtest.h>

#include "unit/startup/StartupFixture.h"

namespace corvane {
namespace {

class TemporaryFolderTest : public test::StartupTest {};

TEST_F(TemporaryFolderTest, WithoutASystemTemporaryFolderTheRuntimesOwnFolderServes) {
  // Besides emptying the temporary folder's entry, this moves the runtime out of that folder. Had
  // it stayed there, its own folder and the usual temporary folder would be the same and the test
  // could not tell them apart.
  WriteMachineIni(test::DefaultMachineIniWith({{"temp_dir=C:\\Users\\user\\AppData\\Local\\Temp\\", "temp_dir="},
                                               {"self=C:\\Users\\user\\AppData\\Local\\Temp\\CorvaneSetup.exe",
                                                "self=C:\\Runtime\\CorvaneSetup.exe"}}));
  WriteText(InMachine("drive_c/Runtime/CorvaneSetup.exe"), "the runtime");
  PackageSpec spec = test::SmallPackage();
  spec.support.readme = PackagedFile{"Readme.txt", std::string_view("notes"), 0, std::nullopt};
  TFormSetup& form = StartWizard(spec);
  // The folder is the runtime's path without the file name, with the closing backslash kept.
  EXPECT_EQ(form.TempFolder(), "C:\\Runtime\\");
  EXPECT_EQ(ReadText(InMachine("drive_c/Runtime/Readme.txt")), "notes");
}

}  // namespace
}  // namespace corvane
