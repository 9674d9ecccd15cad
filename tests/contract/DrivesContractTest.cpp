#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/DiskFree.h"
#include "platform/Drives.h"
#include "platform/Files.h"

namespace corvane::platform {
namespace {

// The temporary folder's drive is a fixed disk with a volume; a letter that is not among the
// logical drives has no root and nothing to read.
TEST(DrivesContract, TheTemporaryFoldersDriveIsAFixedVolumeAndAMissingLetterHasNoRoot) {
  const std::vector<std::string> roots = LogicalDriveRoots();
  const std::string temp{static_cast<char>(std::toupper(static_cast<unsigned char>(TempPath()[0]))), ':', '\\'};
  ASSERT_NE(std::find(roots.begin(), roots.end(), temp), roots.end()) << temp;
  EXPECT_EQ(DriveTypeOf(temp), dtFixed);
  EXPECT_NE(VolumeLabel(temp), std::nullopt);
  EXPECT_EQ(UniversalName(temp), std::nullopt);
  EXPECT_GT(DriveFreeSpace(temp[0] - 'A' + 1), 0);

  std::string missing;
  for (char letter = 'Z'; letter >= 'A' && missing.empty(); --letter)
    if (std::find(roots.begin(), roots.end(), std::string{letter, ':', '\\'}) == roots.end())
      missing = std::string{letter, ':', '\\'};
  ASSERT_FALSE(missing.empty());
  EXPECT_EQ(DriveTypeOf(missing), dtNoRootDir);
  EXPECT_EQ(VolumeLabel(missing), std::nullopt);
  EXPECT_EQ(UniversalName(missing), std::nullopt);
  EXPECT_EQ(DriveFreeSpace(missing[0] - 'A' + 1), -1);
}

}  // namespace
}  // namespace corvane::platform
