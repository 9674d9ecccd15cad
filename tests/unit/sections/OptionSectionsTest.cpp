// Sections 6 to 9 read one after the other, so a conditional field read or skipped wrongly shows
// in the fields after it.

#include <gtest/gtest.h>

#include "support/FixturePackage.h"
#include "SectionBytes.h"
#include "package/Sections.h"

namespace corvane::test {
namespace {

struct OptionSections {
  TPrerequisites prerequisites;
  TFinishOptions finish;
  TUninstallCommand uninstall;
  TUpdateRule update;
};

// The readers share one stream and must run in this order, because each starts where the one
// before it stopped. The sentinel behind the bytes shows that the last reader took exactly its own
// fields.
OptionSections ReadOptionSections(const std::string& bytes) {
  FixturePackage package(bytes + U8(kSentinel));
  // Four files make 0 to 3 the valid indices; the second test uses 3, the highest.
  const TPackagedFiles files(std::vector<TPackagedFile>(4), 1);
  OptionSections read;
  read.prerequisites = ReadPrerequisites(package.Stream());
  read.finish = ReadFinishOptions(package.Stream(), files);
  read.uninstall = ReadUninstallCommand(package.Stream(), files);
  read.update = ReadUpdateRule(package.Stream());
  EXPECT_EQ(package.Stream().ReadByte(), kSentinel);
  return read;
}

TEST(ReadOptionSections, ConditionalFieldsOffAreAbsent) {
  // With no .NET version the installer's name, address, offset and size are left out, and the
  // prerequisite count follows at once. 0x83 lacks the run-program bit 0x04, so neither a file
  // index nor parameters come after it. The update rule keeps its date, but has no refusal texts
  // without the update-only flag.
  const OptionSections read = ReadOptionSections(U8(0) + U32(0) +         // no .NET, no prerequisite components
                                                 U8(0x83) +               // restart, menu folder, wait; no program
                                                 U16(0) + U8(1) +         // no uninstall command, a shortcut
                                                 U8(0x01) + U16(40000));  // remove obsolete files only
  EXPECT_EQ(read.prerequisites.dotNetVersions, 0);
  EXPECT_TRUE(read.prerequisites.thirdParties.empty());
  EXPECT_EQ(read.finish.flags, ffRestartRequired | ffOpenMenuFolder | ffWaitForUser);
  EXPECT_EQ(read.finish.runFile, kNoFileIndex);
  // Here 0 means no command and no parameters block follows it, unlike the program to run, whose
  // absence is kNoFileIndex.
  EXPECT_EQ(read.uninstall.commandFile, 0);
  EXPECT_TRUE(read.uninstall.shortcut);
  EXPECT_EQ(read.update.flags, ufRemoveObsolete);
  EXPECT_EQ(read.update.minimumDate, 40000);
  EXPECT_EQ(read.update.refusalTexts[0], "");
}

TEST(ReadOptionSections, ConditionalFieldsOnArePresent) {
  // The eight texts are written as separate blocks in the order the reader assigns them, from the
  // name to the detection file path.
  std::string thirdParty;
  for (const char* text : {"Runtime", "http://example.com/rt", "rt.exe", "/q", "HKEY_LOCAL_MACHINE\\Software\\RT",
                           "Version", "2.0", "%SYSTEM%\\rt.dll"}) {
    thirdParty += Block(text);
  }
  // Offset and size close the record. Both are signed, so 0xFFFFFFFF comes back as -1, and unlike
  // a negative count it is not refused.
  thirdParty += U32(5000) + U32(0xFFFFFFFF);
  // The same four sections with their conditional fields present: one set of installer fields
  // serves both .NET versions, and the program and the uninstall command each bring a parameters
  // block.
  const OptionSections read = ReadOptionSections(
      U8(dnv20 | dnv35) + Block("dotnetfx.exe") + Block("http://example.com/dotnet") + U32(12345) + U32(678) + U32(1) +
      thirdParty + U8(ffRunProgram) + U16(3) + Block("--first-run") + U16(2) + Block("/remove") + U8(0) +
      U8(ufUpdateOnly) + U16(41000) + Block("Refused.") + Block("") + Block("Third line"));

  const TPrerequisites& prerequisites = read.prerequisites;
  EXPECT_EQ(prerequisites.dotNetVersions, dnv20 | dnv35);
  EXPECT_EQ(prerequisites.dotNetInstallerName, "dotnetfx.exe");
  EXPECT_EQ(prerequisites.dotNetDownloadAddress, "http://example.com/dotnet");
  EXPECT_EQ(prerequisites.dotNetInstallerOffset, 12345);
  EXPECT_EQ(prerequisites.dotNetInstallerSize, 678);
  ASSERT_EQ(prerequisites.thirdParties.size(), 1u);
  // The list entry's display text repeats the name of the prerequisite.
  EXPECT_EQ(prerequisites.thirdParties[0].text, "Runtime");
  const T3rdParty& runtime = prerequisites.thirdParties[0].object;
  EXPECT_EQ(runtime.name, "Runtime");
  EXPECT_EQ(runtime.downloadAddress, "http://example.com/rt");
  EXPECT_EQ(runtime.installerFileName, "rt.exe");
  EXPECT_EQ(runtime.installerParameters, "/q");
  EXPECT_EQ(runtime.detectionKey, "HKEY_LOCAL_MACHINE\\Software\\RT");
  EXPECT_EQ(runtime.detectionValueName, "Version");
  EXPECT_EQ(runtime.expectedValueData, "2.0");
  EXPECT_EQ(runtime.detectionFilePath, "%SYSTEM%\\rt.dll");
  EXPECT_EQ(runtime.installerOffset, 5000);
  EXPECT_EQ(runtime.installerSize, -1);

  EXPECT_EQ(read.finish.runFile, 3);
  EXPECT_EQ(read.finish.runParameters, "--first-run");
  EXPECT_EQ(read.uninstall.commandFile, 2);
  EXPECT_EQ(read.uninstall.parameters, "/remove");
  EXPECT_FALSE(read.uninstall.shortcut);
  EXPECT_EQ(read.update.minimumDate, 41000);
  // The texts are kept by position, so an empty block in the middle holds its place and the third
  // text does not move up.
  EXPECT_EQ(read.update.refusalTexts, (std::array<std::string, 3>{"Refused.", "", "Third line"}));
}

}  // namespace
}  // namespace corvane::test
