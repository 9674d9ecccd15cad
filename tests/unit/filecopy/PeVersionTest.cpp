// The host reads version resources from PE files itself. Its input is any file on the machine, so
// a cut or damaged file must give no version, never a read outside the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/FileVersion.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "tests/fixtures/versioned/VersionedFixture.h"

namespace corvane {
namespace {

class PeVersion : public ::testing::Test {
 protected:
  void SetUp() override {
    driveC_ = test::UseFreshMachine() + "/drive_c/";
    image_ = test::ReadMachineFile(test::VersionedFixturePath());
    signature_ = image_.find("\xBD\x04\xEF\xFE");
    ASSERT_NE(signature_, std::string::npos);
  }

  // Thousands of copies: each a new file, written past the machine's count of free bytes, as
  // rewriting one file would have the Linux file system flush it every time.
  std::optional<platform::FixedFileVersion> VersionOf(const std::string& bytes) {
    const std::string name = "copy" + std::to_string(++copies_) + ".dll";
    std::ofstream(driveC_ + name, std::ios::binary) << bytes;
    const auto version = platform::FileVersionOf("C:\\" + name);
    std::filesystem::remove(driveC_ + name);
    return version;
  }

  std::string WithBytes(std::size_t at, const std::string& bytes) const {
    std::string changed = image_;
    changed.replace(at, bytes.size(), bytes);
    return changed;
  }

  std::string driveC_;
  int copies_ = 0;
  std::string image_;
  std::size_t signature_ = 0;  // of VS_FIXEDFILEINFO
};

TEST_F(PeVersion, TheFixtureHasItsFileVersion) {
  const auto version = VersionOf(image_);
  ASSERT_TRUE(version);
  EXPECT_EQ(version->mostSignificant, test::kFixtureVersionMs);
  EXPECT_EQ(version->leastSignificant, test::kFixtureVersionLs);
}

TEST_F(PeVersion, FilesThatAreNotPeFilesHaveNone) {
  EXPECT_FALSE(VersionOf(""));
  EXPECT_FALSE(VersionOf("MZ"));
  EXPECT_FALSE(VersionOf("just some text that is long enough to hold a DOS header, but holds none at all"));
  EXPECT_FALSE(platform::FileVersionOf("C:\\missing.dll"));
}

TEST_F(PeVersion, ACutFileHasAVersionOnlyWhenItsFixedInformationIsWhole) {
  const std::size_t fixedInfoEnd = signature_ + 52;
  for (std::size_t length = 0; length < image_.size(); ++length)
    EXPECT_EQ(VersionOf(image_.substr(0, length)).has_value(), length >= fixedInfoEnd) << "cut at " << length;
}

TEST_F(PeVersion, DamagedStructuresGiveNoVersion) {
  const std::size_t headers = static_cast<unsigned char>(image_[0x3C]) | static_cast<unsigned char>(image_[0x3D]) << 8;
  const std::size_t key = image_.find(std::string("V\0S\0_\0V\0", 8));
  ASSERT_NE(key, std::string::npos);
  const struct {
    const char* what;
    std::size_t at;
    std::string bytes;
  } damages[] = {
      {"DOS signature", 0, "ZM"},
      {"PE header beyond the end", 0x3C, std::string("\xF0\xFF\xFF\xFF", 4)},
      {"PE signature", headers, "PX"},
      {"optional header magic", headers + 24, std::string("\x07\x01", 2)},
      {"no sections", headers + 6, std::string("\0\0", 2)},
      {"version key", key, "X"},
      {"fixed information signature", signature_, "\xBE"},
  };
  for (const auto& damage : damages) EXPECT_FALSE(VersionOf(WithBytes(damage.at, damage.bytes))) << damage.what;
}

TEST_F(PeVersion, NoSingleDamagedByteMakesItReadOutsideTheFile) {
  // Run under the sanitizers, this shows every offset and size checked before it is followed.
  for (std::size_t at = 0; at < image_.size(); ++at) {
    const auto version = VersionOf(WithBytes(at, "\xFF"));
    if (version && at < signature_) {
      EXPECT_EQ(version->mostSignificant, test::kFixtureVersionMs) << "byte " << at;
    }
  }
}

}  // namespace
}  // namespace corvane
