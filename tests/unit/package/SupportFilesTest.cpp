/*
 * Checks how TSupportFiles unpacks blocks of a package into a temporary folder. Each extraction
 * reads the block at the package's current position, so the order of calls decides which content a
 * name gets. The object remembers the requested names and the paths actually written under the
 * same index, and roles refer to files by that index. Name clashes are solved with a counter,
 * while unusable names and unreadable blocks raise an error that names the target path.
 */
#include "package/SupportFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/host/Machine.h"
#include "support/MachineFiles.h"
#include "support/PackageBytes.h"
#include "unit/package/PackageFixture.h"

namespace corvane {
namespace {

using test::Block;
using test::ReadMachineFile;

class SupportFilesTest : public test::MachineTest {
 protected:
  // A folder with a dot, so that a counter put before the wrong dot would leave it.
  static constexpr const char* kTemp = "C:\\Temp.d\\";

  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(platform::MakeDirectory("C:\\Temp.d"));
  }

  // Hands out the member itself, so successive extractions continue from one read position.
  TPackageStream& OpenWith(const std::string& blocks) {
    test::WriteMachineFile(kPackagePath, test::PackageBytes(blocks));
    package_.OpenPackage(kPackagePath);
    return package_;
  }

  std::string ExtractionError(const std::string& name) {
    try {
      files_.ExtractSupportFile(package_, name);
    } catch (const Exception& error) {
      return error.what();
    }
    // No error message reads like this, so an extraction that wrongly succeeds fails the caller's
    // comparison.
    return "extracted";
  }

  TPackageStream package_;
  TSupportFiles files_{kTemp};
};

TEST_F(SupportFilesTest, SameNameTwiceGetsACounterBeforeTheExtension) {
  TPackageStream& package = OpenWith(Block("readme text") + Block("licence text") + Block("third"));
  // Occupies counter 2, so the second readme.txt has to become readme3.txt.
  test::WriteMachineFile("C:\\Temp.d\\readme2.txt", "left by someone else");
  EXPECT_EQ(files_.ExtractSupportFile(package, "readme.txt"), 0);
  EXPECT_EQ(files_.ExtractSupportFile(package, "readme.txt"), 1);
  // Names clash regardless of case: readme.txt and the counters 2 and 3 are taken, which leaves 4.
  // The new file keeps the case it was asked for.
  EXPECT_EQ(files_.ExtractSupportFile(package, "README.TXT"), 2);

  EXPECT_EQ(files_.Names(), (std::vector<std::string>{"readme.txt", "readme.txt", "README.TXT"}));
  EXPECT_EQ(files_.TemporaryPaths(),
            (std::vector<std::string>{"C:\\Temp.d\\readme.txt", "C:\\Temp.d\\readme3.txt", "C:\\Temp.d\\README4.TXT"}));
  EXPECT_EQ(ReadMachineFile("C:\\Temp.d\\readme.txt"), "readme text");
  EXPECT_EQ(ReadMachineFile("C:\\Temp.d\\readme3.txt"), "licence text");
  EXPECT_EQ(ReadMachineFile("C:\\Temp.d\\readme2.txt"), "left by someone else");
}

// Another run that extracts into the same folder may take a name between a look at it and the
// creation of the file. A link to nowhere is such a name: no look finds a file there, yet the
// creation fails.
TEST_F(SupportFilesTest, ANameTakenUnseenIsPassedOver) {
  TPackageStream& package = OpenWith(Block("readme text"));
  std::filesystem::create_symlink("nowhere", platform::host::MachineFolder() + "/drive_c/Temp.d/readme.txt");
  // Makes sure that the look finds nothing; otherwise the test would just repeat the ordinary name
  // clash.
  ASSERT_FALSE(platform::FileExists("C:\\Temp.d\\readme.txt"));
  EXPECT_EQ(files_.ExtractSupportFile(package, "readme.txt"), 0);
  EXPECT_EQ(files_.TemporaryPaths(), std::vector<std::string>{"C:\\Temp.d\\readme2.txt"});
  EXPECT_EQ(ReadMachineFile("C:\\Temp.d\\readme2.txt"), "readme text");
}

TEST_F(SupportFilesTest, NameWithoutDotGetsTheCounterAtItsEnd) {
  TPackageStream& package = OpenWith(Block("1") + Block("2"));
  files_.ExtractSupportFile(package, "LICENSE");
  files_.ExtractSupportFile(package, "LICENSE");
  // The last dot of the whole path belongs to the folder, so the counter must be placed by looking
  // at the file name alone.
  EXPECT_EQ(files_.TemporaryPaths().back(), "C:\\Temp.d\\LICENSE2");
  EXPECT_EQ(ReadMachineFile("C:\\Temp.d\\LICENSE2"), "2");
}

TEST_F(SupportFilesTest, RolesRecordTheirFileIndexAndEmptyTokensReadNothing) {
  TPackageStream& package = OpenWith(Block("icon") + Block("dll"));
  files_.ExtractForRole(package, sfrIcon, "setup.ico");
  // An empty token must leave the read position alone; otherwise hooks.dll would not get the
  // second block.
  files_.ExtractForRole(package, sfrReadme, "");
  files_.ExtractForRole(package, sfrSupportDll, "hooks.dll");
  EXPECT_EQ(files_.RoleIndex(sfrIcon), 0);
  EXPECT_EQ(files_.RoleIndex(sfrReadme), -1);
  EXPECT_EQ(files_.RoleIndex(sfrLicense), -1);
  // The index counts extracted files, not roles: the skipped readme takes up no number.
  EXPECT_EQ(files_.RoleIndex(sfrSupportDll), 1);
  EXPECT_EQ(ReadMachineFile("C:\\Temp.d\\hooks.dll"), "dll");
}

TEST_F(SupportFilesTest, NamesThatAreNotOneFileInTheFolderAreRefused) {
  OpenWith(Block("payload"));
  // Covers empty and dot-only names, folder and drive parts, a wildcard, trailing dots and spaces,
  // and reserved device names with or without an extension.
  for (const char* name : {"", ".", "..", "...", "..\\evil.dll", "sub/evil.dll", "C:evil.dll", "D:\\evil.dll", "a*b",
                           "trailing.", "trailing ", "con", "NUL.txt", "Com1"}) {
    const std::string error = ExtractionError(name);
    // rfind with position 0 matches only at the start, so the reason after the line break is left
    // open.
    EXPECT_EQ(error.rfind("An error occurred while trying to extract C:\\Temp.d\\" + std::string(name) +
                              " from the setup package:\r",
                          0),
              0u)
        << error;
  }
  // A refused name must leave no trace: no recorded entry, no file in the folder and none beside
  // it, where "..\evil.dll" would land.
  EXPECT_TRUE(files_.Names().empty());
  EXPECT_TRUE(platform::ListDirectory("C:\\Temp.d").empty());
  EXPECT_FALSE(platform::FileExists("C:\\evil.dll"));
}

TEST_F(SupportFilesTest, ReadFailuresAreReportedWithTheTargetPath) {
  // The length fits the five bytes, but they are no zlib stream, so the failure comes from
  // decompression.
  OpenWith(test::I32(5) + "bogus");
  EXPECT_EQ(ExtractionError("readme.txt"),
            "An error occurred while trying to extract C:\\Temp.d\\readme.txt from the setup package:\rerror");
}

TEST_F(SupportFilesTest, DeleteExtractedFilesRemovesEveryExtractedCopy) {
  TPackageStream& package = OpenWith(Block("a") + Block("b"));
  files_.ExtractSupportFile(package, "a.txt");
  files_.ExtractSupportFile(package, "b.txt");
  files_.DeleteExtractedFiles();
  EXPECT_TRUE(platform::ListDirectory("C:\\Temp.d").empty());
}

}  // namespace
}  // namespace corvane
