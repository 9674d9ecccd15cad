/*
 * Checks that ReadPackagedFiles joins the support file names it is given with the names block of
 * the package, and then reads five parallel arrays sized for both groups. FileTable builds those
 * arrays from the file index, so a value that lands at the wrong index is noticed. A sentinel byte
 * behind the section shows that the reader stops exactly at its end.
 */
#include <gtest/gtest.h>

#include "support/FixturePackage.h"
#include "SectionBytes.h"
#include "package/PackageErrors.h"
#include "package/Sections.h"

namespace corvane::test {
namespace {

// The five arrays for `count` files, with values derived from the file index.
std::string FileTable(std::size_t count) {
  std::string offsets, dates, versions, sizes, crcs;
  for (std::uint32_t index = 0; index < count; ++index) {
    offsets += U32(index < 2 ? 0xFFFFFFFF : 1000 * index);
    dates += U32(0x5A210000 + index);
    // The low half is stored first. Index 2 gets a low half for which HasVersionInfo answers
    // false, although its high half is filled in like the others.
    versions += U32(index == 2 ? 0xB669FD2E : 0x00030004) + U32(0x00010002 + index);
    sizes += U32(10 * index);
    crcs += U32(0xC0DE0000 + index);
  }
  // Whole arrays follow one another, not one record per file. They take 4 + 4 + 8 + 4 + 4 = 24
  // bytes per file.
  return offsets + dates + versions + sizes + crcs;
}

TEST(ReadPackagedFiles, NamesFollowTheSupportFilesAndTheArraysCoverBoth) {
  FixturePackage package(Block("setup.exe\r\nlib.dll\rdata.bin\n") + FileTable(5) + U8(kSentinel));
  const TPackagedFiles files = ReadPackagedFiles(package.Stream(), {"readme.txt", "icon.ico"});

  ASSERT_EQ(files.Count(), 5u);
  EXPECT_EQ(files.SupportCount(), 2u);
  const char* names[] = {"readme.txt", "icon.ico", "setup.exe", "lib.dll", "data.bin"};
  for (std::uint16_t index = 0; index < 5; ++index) {
    SCOPED_TRACE(index);
    const TPackagedFile& file = files.At(index);
    EXPECT_EQ(files.FileName(index), names[index]);
    EXPECT_EQ(files.IsSupportFile(index), index < 2);
    // The stored 0xFFFFFFFF reads back as a signed -1 for the two support files, while index 2
    // gives 2000.
    EXPECT_EQ(file.offset, index < 2 ? -1 : 1000 * index);
    EXPECT_EQ(file.dosDateTime, 0x5A210000u + index);
    EXPECT_EQ(file.version.mostSignificant, 0x00010002u + index);
    EXPECT_EQ(file.version.HasVersionInfo(), index != 2);
    EXPECT_EQ(file.size, 10u * index);
    EXPECT_EQ(file.crc, 0xC0DE0000u + index);
    EXPECT_EQ(file.installedPath, "");
  }
  EXPECT_EQ(files.At(3).version.leastSignificant, 0x00030004u);
  EXPECT_THROW(files.At(5), ECorruptPackage);
  EXPECT_EQ(package.Stream().ReadByte(), kSentinel);
}

TEST(ReadPackagedFiles, AnEmptyNamesBlockLeavesTheSupportFilesOnly) {
  // An empty block must add no name at all, not one empty name; otherwise the arrays would be read
  // for three files instead of two.
  FixturePackage package(Block("") + FileTable(2) + U8(kSentinel));
  const TPackagedFiles files = ReadPackagedFiles(package.Stream(), {"readme.txt", "icon.ico"});

  EXPECT_EQ(files.Count(), 2u);
  EXPECT_EQ(files.FileName(1), "icon.ico");
  EXPECT_EQ(files.At(1).crc, 0xC0DE0001u);
  EXPECT_EQ(package.Stream().ReadByte(), kSentinel);
}

}  // namespace
}  // namespace corvane::test
