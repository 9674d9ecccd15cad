// Short paths, version resources and DOS date-times: what the file engine asks about a file.

#include <optional>
#include <string>

#include "ContractFixture.h"
#include "platform/DosDateTime.h"
#include "platform/FileVersion.h"
#include "platform/ShortPath.h"
#include "platform/SystemErrors.h"
#include "tests/fixtures/versioned/VersionedFixture.h"

namespace corvane::platform {
namespace {

class FileInfoContract : public ContractTest {};

// The high word is the date, 0x586F: year 44 counted from 1980, month 3, day 15. The low word is
// the time, 0x528F: hour 10, minute 20 and 15 units of two seconds.
constexpr std::uint32_t kSomeDosDateTime = 0x586F528F;  // 2024-03-15 10:20:30

TEST_F(FileInfoContract, AShortPathNamesTheSameFile) {
  const std::string path = Path("a rather long file name.text");
  WriteFile(path, "content");
  const auto shortPath = ShortPathName(path);
  ASSERT_TRUE(shortPath);
  EXPECT_EQ(ReadFile(*shortPath), "content");

  EXPECT_FALSE(ShortPathName(Path("missing.txt")));
  EXPECT_EQ(LastError(), errFileNotFound);
}

TEST_F(FileInfoContract, TheVersionResourceGivesTheFixedFileVersion) {
  const auto version = FileVersionOf(test::VersionedFixturePath());
  ASSERT_TRUE(version);
  EXPECT_EQ(version->mostSignificant, test::kFixtureVersionMs);
  EXPECT_EQ(version->leastSignificant, test::kFixtureVersionLs);
}

TEST_F(FileInfoContract, FilesWithoutAVersionResourceHaveNone) {
  WriteFile(Path("plain.txt"), "no version here");
  EXPECT_FALSE(FileVersionOf(Path("plain.txt")));
  EXPECT_FALSE(FileVersionOf(Path("missing.dll")));

  // The signature alone vouches for the fixed information.
  ASSERT_TRUE(CopyFileTo(test::VersionedFixturePath(), Path("damaged.dll"), true));
  std::string image = ReadFile(Path("damaged.dll"));
  // The signature 0xFEEF04BD as it lies in the file, lowest byte first. Zeroing one of its bytes
  // leaves the rest of the resource as it was, so a refusal can come from the signature check
  // alone.
  const std::size_t signature = image.find("\xBD\x04\xEF\xFE");
  ASSERT_NE(signature, std::string::npos);
  image[signature] = 0;
  WriteFile(Path("damaged.dll"), image);
  EXPECT_FALSE(FileVersionOf(Path("damaged.dll")));
}

// Besides two ordinary dates the list holds the first and the last moment the format can express,
// where a slip in a field's width or offset would show.
TEST_F(FileInfoContract, DosDateTimesRoundTripThroughFileTimes) {
  for (const std::uint32_t dosDateTime : {kSomeDosDateTime, 0x00210000u /* 1980-01-01 00:00 */,
                                          0xFF9FBF7Du /* 2107-12-31 23:59:58 */, 0x58810000u /* 2024-04-01 */}) {
    const auto time = LocalDosDateTimeToFileTime(dosDateTime);
    ASSERT_TRUE(time) << std::hex << dosDateTime;
    EXPECT_EQ(FileTimeToLocalDosDateTime(*time), dosDateTime) << std::hex << dosDateTime;
  }
}

TEST_F(FileInfoContract, DosTimesKeepEvenSeconds) {
  const auto time = LocalDosDateTimeToFileTime(kSomeDosDateTime);
  ASSERT_TRUE(time);
  // A file time counts 100-nanosecond units, so 10,000,000 is one second. Second 31 falls back to
  // unit 15, which is second 30; second 32 is unit 16, and the packed value grows by one.
  EXPECT_EQ(FileTimeToLocalDosDateTime(*time + 10'000'000), kSomeDosDateTime) << "one second later";
  EXPECT_EQ(FileTimeToLocalDosDateTime(*time + 20'000'000), kSomeDosDateTime + 1) << "two seconds later";
}

// Each value has one impossible field while the others stay valid, so the refusal can only come
// from that field. 30 February fits the day field's range and is caught only by knowing the
// month's length.
TEST_F(FileInfoContract, ImpossibleDosDatesAndTimesAreRefused) {
  const std::uint32_t date = kSomeDosDateTime & 0xFFFF0000;
  const std::uint32_t time = kSomeDosDateTime & 0xFFFF;
  const std::uint32_t impossible[] = {
      (date & ~0x01E00000u) | time,              // month 0
      (date & ~0x01E00000u) | 0x01A00000u | time,  // month 13
      (date & ~0x001F0000u) | time,               // day 0
      0x585E0000u | time,                         // 30 February 2024
      date | (24u << 11),                         // hour 24
      date | (60u << 5),                          // minute 60
      date | 30u,                                 // second 60
  };
  for (const std::uint32_t dosDateTime : impossible)
    EXPECT_FALSE(LocalDosDateTimeToFileTime(dosDateTime)) << std::hex << dosDateTime;
}

// The year field counts up from 1980 and has no sign, so earlier times must be refused rather than
// wrapped. File time 0 is the start of 1601.
TEST_F(FileInfoContract, FileTimesBefore1980HaveNoDosForm) {
  EXPECT_FALSE(FileTimeToLocalDosDateTime(0));
  EXPECT_FALSE(FileTimeToLocalDosDateTime(116'000'000'000'000'000ull));  // 1968
}

}  // namespace
}  // namespace corvane::platform
