// The measure of a drive's used bytes: regular files at any depth, nothing that a link leads to.

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/host/FolderBytes.h"
#include "support/TempFolder.h"

namespace corvane::platform::host {
namespace {

// Only top.bin and deep.bin have bytes that count, 10 + 200 = 210; the 5000 outside would show at
// once if either link were followed.
TEST(FolderBytes, CountsRegularFilesBelowTheFolderAndFollowsNoLink) {
  const test::TempFolder drive;
  drive.Write("top.bin", std::string(10, 't'));
  drive.Write("a/b/c/deep.bin", std::string(200, 'd'));
  drive.Write("a/empty.bin", "");
  std::filesystem::create_directories(drive.Path() / "a/empty folder");
  const test::TempFolder outside;
  outside.Write("elsewhere/big.bin", std::string(5000, 'e'));
  std::filesystem::create_symlink(outside.Path() / "elsewhere/big.bin", drive.Path() / "a/file link");
  std::filesystem::create_directory_symlink(outside.Path() / "elsewhere", drive.Path() / "folder link");
  // Opening a FIFO for reading blocks until a writer comes, so a measure that opened what it finds
  // would hang here.
  ASSERT_EQ(::mkfifo((drive.Path() / "a/b/fifo").c_str(), 0600), 0);

  EXPECT_EQ(BytesOfFiles(drive.Path().string()), 210u);
  // Measured from a, top.bin drops out and 200 remain. A folder that does not exist gives 0 rather
  // than an exception.
  EXPECT_EQ(BytesOfFiles((drive.Path() / "a").string()), 200u);
  EXPECT_EQ(BytesOfFiles((drive.Path() / "missing").string()), 0u);
}

}  // namespace
}  // namespace corvane::platform::host
