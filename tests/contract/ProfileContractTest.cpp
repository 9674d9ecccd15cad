// Profile files, as WININIT.INI is written: CR LF lines, names without regard to case, a section
// read whole however long it is.

#include <string>
#include <vector>

#include "ContractFixture.h"
#include "platform/Profile.h"

namespace corvane::platform {
namespace {

class ProfileContract : public ContractTest {};

TEST_F(ProfileContract, AStringMakesTheFileAndItsSection) {
  const std::string file = Path("wininit.ini");
  ASSERT_TRUE(SetProfileString(file, "Rename", "C:\\TARGET.DLL", "C:\\TSL1.TMP"));
  // Compared byte for byte, to fix the line ends and to rule out blanks around the equals sign or
  // an empty line before the section.
  EXPECT_EQ(ReadFile(file), "[Rename]\r\nC:\\TARGET.DLL=C:\\TSL1.TMP\r\n");
}

TEST_F(ProfileContract, AStringReplacesTheValueOfItsKeyWhateverItsCase) {
  const std::string file = Path("wininit.ini");
  WriteFile(file, "[Other]\r\nkeep=1\r\n[Rename]\r\nC:\\A.TXT=C:\\B.TXT\r\n");
  // The first call meets an existing key in other case and replaces its value; the second adds a
  // new key. Both spell the section differently, so two lines in one section show that case was
  // ignored for each.
  ASSERT_TRUE(SetProfileString(file, "rename", "c:\\a.txt", "C:\\C.TXT"));
  ASSERT_TRUE(SetProfileString(file, "RENAME", "C:\\D.TXT", "C:\\E.TXT"));

  const std::vector<std::string> rename = ReadProfileSection(file, "Rename");
  ASSERT_EQ(rename.size(), 2u);
  // Compared from the equals sign on, because either spelling of the key is accepted after the
  // replacement.
  EXPECT_EQ(rename[0].substr(rename[0].find('=')), "=C:\\C.TXT");
  EXPECT_EQ(rename[1], "C:\\D.TXT=C:\\E.TXT");
  EXPECT_EQ(ReadProfileSection(file, "Other"), std::vector<std::string>{"keep=1"});
}

TEST_F(ProfileContract, ASectionIsWrittenWholeWithRepeatedKeys) {
  const std::string file = Path("wininit.ini");
  WriteFile(file, "[Rename]\r\nC:\\A.TXT=C:\\B.TXT\r\n[Other]\r\nkeep=1\r\n");
  // NUL stands twice on purpose: setting single keys would let the second line replace the first,
  // so the section has to be written as a whole.
  const std::vector<std::string> lines = {"C:\\A.TXT=C:\\B.TXT", "NUL=C:\\ONE.DLL", "NUL=C:\\TWO.DLL"};
  ASSERT_TRUE(ReplaceProfileSection(file, "Rename", lines));

  EXPECT_EQ(ReadProfileSection(file, "Rename"), lines);
  EXPECT_EQ(ReadProfileSection(file, "Other"), std::vector<std::string>{"keep=1"});
}

TEST_F(ProfileContract, ALongSectionIsReadWhole) {
  const std::string file = Path("wininit.ini");
  std::vector<std::string> lines;
  // The lines come to nearly 89,000 characters, more than the 65,536 a 16-bit length can count, so
  // a reader with a buffer of that size would cut the section short.
  for (int i = 0; i < 2000; ++i) lines.push_back("NUL=C:\\Program Files\\Orchard\\obsolete" + std::to_string(i) + ".dll");
  ASSERT_TRUE(ReplaceProfileSection(file, "Rename", lines));
  EXPECT_EQ(ReadProfileSection(file, "Rename"), lines);
}

// A missing file and a missing section look the same to the caller: an empty list and no error.
TEST_F(ProfileContract, MissingFilesAndSectionsAreEmpty) {
  EXPECT_TRUE(ReadProfileSection(Path("missing.ini"), "Rename").empty());
  WriteFile(Path("other.ini"), "[Other]\r\nkeep=1\r\n");
  EXPECT_TRUE(ReadProfileSection(Path("other.ini"), "Rename").empty());
}

TEST_F(ProfileContract, AFileInAMissingFolderCannotBeWritten) {
  EXPECT_FALSE(SetProfileString(Path("missing\\wininit.ini"), "Rename", "NUL", "C:\\X.DLL"));
  EXPECT_FALSE(ReplaceProfileSection(Path("missing\\wininit.ini"), "Rename", {"NUL=C:\\X.DLL"}));
}

}  // namespace
}  // namespace corvane::platform
