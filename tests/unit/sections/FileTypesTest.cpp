/*
 * Packs two file-type records, one with verbs and one without, into a single block and checks the
 * fields ReadFileTypes decodes, the display text of each entry and the stream position afterwards.
 */
#include <gtest/gtest.h>

#include "support/FixturePackage.h"
#include "SectionBytes.h"
#include "package/Sections.h"

namespace corvane::test {
namespace {

TEST(ReadFileTypes, DecodesRecordsBackToBackWithTheirVerbsAndDisplayLines) {
  // The block holds no record count: the second record starts right after the last verb of the
  // first. A record is the associate flag, description, extension, icon file, icon index and verb
  // count, then name, program and parameters for each verb.
  const std::string withVerbs = U8(1) + UpToFormFeed("Corvane Document") + UpToFormFeed(".cvd") + U16(2) + U8(3) +
                                U8(2) + UpToFormFeed("Open") + U16(1) + UpToFormFeed("\"%1\"") +
                                UpToFormFeed("PrintTo") + U16(0xFFFF) + UpToFormFeed("");
  const std::string withoutVerbs = U8(0) + UpToFormFeed("Log") + UpToFormFeed(".log") + U16(0xFFFF) + U8(0) + U8(0);
  FixturePackage package(Block(withVerbs + withoutVerbs) + U8(kSentinel));
  // Three files make 0 to 2 the valid indices; 0xFFFF is accepted as kNoFileIndex.
  const TPackagedFiles files(std::vector<TPackagedFile>(3), 1);
  const std::vector<TListEntry<TFileType>> types = ReadFileTypes(package.Stream(), files);

  ASSERT_EQ(types.size(), 2u);
  // The display text lowercases the verbs while the object keeps their spelling; without verbs the
  // parentheses are left out.
  EXPECT_EQ(types[0].text, ".cvd -> Corvane Document (open, printto)");
  const TFileType& document = types[0].object;
  EXPECT_TRUE(document.associate);
  EXPECT_FALSE(document.carriedOver);
  EXPECT_EQ(document.description, "Corvane Document");
  EXPECT_EQ(document.extension, ".cvd");
  EXPECT_EQ(document.iconFile, 2);
  EXPECT_EQ(document.iconIndex, 3);
  ASSERT_EQ(document.verbs.size(), 2u);
  EXPECT_EQ(document.verbs[0].text, "open");
  EXPECT_EQ(document.verbs[0].object.verb, "Open");
  EXPECT_EQ(document.verbs[0].object.programFile, 1);
  EXPECT_EQ(document.verbs[0].object.parameters, "\"%1\"");
  EXPECT_EQ(document.verbs[1].text, "printto");
  EXPECT_EQ(document.verbs[1].object.programFile, kNoFileIndex);
  EXPECT_EQ(document.verbs[1].object.parameters, "");

  EXPECT_EQ(types[1].text, ".log -> Log");
  EXPECT_FALSE(types[1].object.associate);
  EXPECT_EQ(types[1].object.iconFile, kNoFileIndex);
  EXPECT_TRUE(types[1].object.verbs.empty());
  EXPECT_EQ(package.Stream().ReadByte(), kSentinel);
}

}  // namespace
}  // namespace corvane::test
