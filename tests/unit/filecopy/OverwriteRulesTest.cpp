// Whether an existing target gives way to the packaged file: the overwrite rule, the identical
// test, the versions and the dates. The versioned existing file is the fixture DLL (1.2.3.4).

#include <optional>
#include <string>

#include "FileCopyFixture.h"
#include "engine/InstallFile.h"
#include "support/MachineFiles.h"
#include "tests/fixtures/versioned/VersionedFixture.h"

namespace corvane {
namespace {

constexpr const char* kTarget = "C:\\App\\lib.dll";
constexpr const char* kPackagedContent = "new content";
// Exactly one day either side of kPackagedTime at the same time of day, so these stamps differ
// from it in the date alone.
const std::uint32_t kDayBefore = platform::EncodeDosDateTime({2024, 3, 14, 10, 20, 30});
const std::uint32_t kDayAfter = platform::EncodeDosDateTime({2024, 3, 16, 10, 20, 30});

// What already stands at the target: the packaged bytes themselves, other bytes without a version,
// or the fixture DLL.
enum class Existing { Identical, Unversioned, Versioned1234 };

struct RuleCase {
  const char* name;
  std::uint8_t rule;
  Existing existing;
  std::uint32_t existingTime;
  std::optional<FileVersion> packagedVersion;
  bool replaced;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

constexpr FileVersion Version(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return {a << 16 | b, c << 16 | d};
}

const RuleCase kCases[] = {
    {"Rule0IdenticalIsSkipped", orAlways, Existing::Identical, kDayBefore, std::nullopt, false},
    {"Rule0DifferentIsReplacedWhateverTheDate", orAlways, Existing::Unversioned, kDayAfter, std::nullopt, true},
    {"Rule1EqualVersionsKeepAnOlderDatedFile", orOlder, Existing::Versioned1234, kDayBefore, Version(1, 2, 3, 4), false},
    {"Rule1HigherLeastSignificantHalfReplacesANewerDatedFile", orOlder, Existing::Versioned1234, kDayAfter,
     Version(1, 2, 3, 5), true},
    {"Rule1HigherMostSignificantHalfReplaces", orOlder, Existing::Versioned1234, kDayAfter, Version(2, 0, 0, 0), true},
    {"Rule1LowerMostSignificantHalfKeepsAnOlderDatedFile", orOlder, Existing::Versioned1234, kDayBefore,
     Version(1, 1, 9, 9), false},
    {"Rule1WithoutPackagedVersionReplacesAnOlderFile", orOlder, Existing::Unversioned, kDayBefore, std::nullopt, true},
    {"Rule1WithoutPackagedVersionKeepsAFileOfTheSameDate", orOlder, Existing::Unversioned, kPackagedTime, std::nullopt,
     false},
    {"Rule1ExistingWithoutVersionOlderByDateIsReplaced", orOlder, Existing::Unversioned, kDayBefore, Version(1, 2, 3, 4),
     true},
    {"Rule1ExistingWithoutVersionNewerByDateIsKept", orOlder, Existing::Unversioned, kDayAfter, Version(1, 2, 3, 4),
     false},
    {"Rule1OlderButIdenticalIsSkipped", orOlder, Existing::Identical, kDayBefore, std::nullopt, false},
    {"Rule2KeepsADifferentOlderFile", orNever, Existing::Unversioned, kDayBefore, std::nullopt, false},
    {"Rule3KeepsADifferentOlderFile", 3, Existing::Unversioned, kDayBefore, std::nullopt, false},
};

class OverwriteRules : public FileCopyTest, public ::testing::WithParamInterface<RuleCase> {};

std::string ExistingContent(Existing existing) {
  switch (existing) {
    case Existing::Identical: return kPackagedContent;
    case Existing::Unversioned: return "old content";
    case Existing::Versioned1234: return test::ReadMachineFile(test::VersionedFixturePath());
  }
  // Reached only by a value outside the enum, since the switch returns for each named one.
  return "";
}

TEST_P(OverwriteRules, DecideWhetherTheExistingTargetIsReplaced) {
  const RuleCase& c = GetParam();
  Prepare({{"lib.dll", kPackagedContent, kPackagedTime, c.packagedVersion}});
  platform::MakeDirectory("C:\\App");
  // Kept for the comparison after the copy: a target that stays must still hold exactly these
  // bytes.
  const std::string existing = ExistingContent(c.existing);
  PlaceFile(kTarget, existing, c.existingTime);

  InstallFile(context, Item(0, kTarget, c.rule));

  EXPECT_EQ(test::ReadMachineFile(kTarget), c.replaced ? kPackagedContent : existing);
  // For an identical file both contents are equal, so the time stamp alone shows that it was left
  // untouched: it must still be kDayBefore.
  EXPECT_EQ(LastWriteDosDateTime(kTarget), c.replaced ? kPackagedTime : c.existingTime);
  // Bytes written or skipped: the gauge counts the file either way.
  EXPECT_EQ(GaugePosition(), static_cast<std::int64_t>(std::string(kPackagedContent).size()));
}

// The case name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OverwriteRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Even orNever protects only a file that exists; with none at the target there is nothing to
// compare and the copy goes ahead.
TEST_F(FileCopyTest, AMissingTargetIsWrittenWhateverTheRule) {
  Prepare({{"lib.dll", kPackagedContent}});
  InstallFile(context, Item(0, kTarget, orNever));
  EXPECT_EQ(test::ReadMachineFile(kTarget), kPackagedContent);
}

}  // namespace
}  // namespace corvane
