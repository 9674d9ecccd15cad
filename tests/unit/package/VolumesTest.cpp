/*
 * Checks the two calculations behind split packages: turning a package offset into a volume and a
 * position within it, and turning a volume number into a file name.
 */
#include "package/Volumes.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(LocateOffset, SplitsOffsetsIntoVolumeAndPosition) {
  struct Case {
    std::int64_t offset, volumeSize, volume, position;
  };
  // The volume is offset / size + 1 and the position is the remainder: 299 / 300 gives volume 1,
  // position 299, and 300 / 300 gives volume 2, position 0.
  const Case cases[] = {
      {5000, 0, 1, 5000},      // one file
      {5000, -1, 1, 5000},     // one file too
      {0, 300, 1, 0},          //
      {299, 300, 1, 299},      // last byte of volume 1
      {300, 300, 2, 0},        // first byte of volume 2
      {300000, 300, 1001, 0},  // 1000 x V
  };
  for (const Case& c : cases) {
    const TVolumePosition at = LocateOffset(c.offset, c.volumeSize);
    EXPECT_EQ(at.volume, c.volume) << c.offset << " / " << c.volumeSize;
    EXPECT_EQ(at.position, c.position) << c.offset << " / " << c.volumeSize;
  }
}

TEST(VolumeFileName, ReplacesOrAppendsTheExtensionOfTheFileName) {
  struct Case {
    const char* path;
    std::int64_t volume;
    const char* expected;
  };
  // Volume 1 is the package file itself. Later numbers are padded to three digits and grow beyond
  // 999. Just the last extension is replaced, and a dot in a folder name does not count as one.
  const Case cases[] = {
      {"C:\\Setup\\Product.exe", 1, "C:\\Setup\\Product.exe"},
      {"C:\\Setup\\Product.exe", 2, "C:\\Setup\\Product.002"},
      {"C:\\Setup\\Product.exe", 99, "C:\\Setup\\Product.099"},
      {"C:\\Setup\\Product.exe", 999, "C:\\Setup\\Product.999"},
      {"C:\\Setup\\Product.exe", 1000, "C:\\Setup\\Product.1000"},
      {"C:\\Setup\\Product.exe", 1001, "C:\\Setup\\Product.1001"},
      {"C:\\Setup\\Product.tar.exe", 2, "C:\\Setup\\Product.tar.002"},
      {"C:\\Setup\\Product", 2, "C:\\Setup\\Product.002"},
      {"C:\\Setup.d\\Product", 2, "C:\\Setup.d\\Product.002"},
      {"C:Product.exe", 3, "C:Product.003"},
  };
  for (const Case& c : cases) EXPECT_EQ(VolumeFileName(c.path, c.volume), c.expected) << c.path << " " << c.volume;
}

}  // namespace
}  // namespace corvane
