/*
 * Checks how the uninstaller's copy item follows from the machine's Windows version and the
 * package's file names. One test runs a table of versions through the shared fixture, whose file
 * table records the chosen path; the other gives that table a list that lacks a needed name.
 */
#include "engine/UninstallerItem.h"

#include "InstallationFixture.h"
#include "package/PackageErrors.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

using UninstallerItemTest = InstallationTest;

TEST_F(UninstallerItemTest, TheWindowsVersionChoosesTheUninstaller) {
  struct Case {
    const char* version;
    const char* targetPath;
    std::uint16_t file;
  };
  const Case cases[] = {
      {"version=10.0", "C:\\Windows\\UnTesselV.exe", kVistaUninstallerFile},
      {"version=6.0", "C:\\Windows\\UnTesselV.exe", kVistaUninstallerFile},
      {"version=5.1", "C:\\Windows\\UnTessel.exe", kClassicUninstallerFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    test::UseFreshMachine(test::DefaultMachineIniWith({{"version=10.0", c.version}}));
    // The fixture's file table lives on from case to case, so both entries are reset here;
    // otherwise the path recorded for 6.0 would still stand in the Vista entry when 5.1 expects it
    // empty.
    Install(kClassicUninstallerFile, "");
    Install(kVistaUninstallerFile, "");

    const TCopyData item = MakeUninstallerItem(context);
    EXPECT_EQ(item.targetPath, c.targetPath);
    EXPECT_EQ(item.fileIndex, c.file);
    EXPECT_TRUE(item.shared);
    EXPECT_EQ(item.overwriteRule, orOlder);
    EXPECT_FALSE(item.keptAtUninstall);
    EXPECT_FALSE(item.registerFile);
    EXPECT_EQ(parts.sections.files.At(c.file).installedPath, c.targetPath);
    const std::uint16_t other = c.file == kVistaUninstallerFile ? kClassicUninstallerFile : kVistaUninstallerFile;
    EXPECT_EQ(parts.sections.files.At(other).installedPath, "") << "the other uninstaller is not installed";
  }
}

TEST_F(UninstallerItemTest, APackageWithoutBothUninstallersIsCorrupt) {
  // UnTesselV.exe is listed but UnTessel.exe is not: one of the two is not enough.
  parts.sections.files = test::PackagedFileNames({"Pear.ico", "UnTesselV.exe"}, 1);
  EXPECT_THROW(MakeUninstallerItem(context), ECorruptPackage);
}

}  // namespace
}  // namespace corvane
