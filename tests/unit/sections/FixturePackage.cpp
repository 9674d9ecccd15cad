/*
 * Writes the given section bytes behind a minimal header into a temporary file, opens it as a
 * package, and closes and removes it on destruction.
 */
#include "FixturePackage.h"

#include "SectionBytes.h"
#include "platform/Files.h"

namespace corvane::test {
namespace {

constexpr std::uint32_t kDataStart = 148;  // right after the data-start field at 144

std::string UnusedFixturePath() {
  static int counter = 0;
  return platform::TempPath() + "sections-fixture-" + std::to_string(++counter) + ".bin";
}

}  // namespace

FixturePackage::FixturePackage(const std::string& sectionBytes) : path_(UnusedFixturePath()) {
  // The field at 144 holds 148, four zero bytes fill 148 to 151, and the section bytes begin at
  // 152.
  const std::string bytes = std::string(144, '\0') + U32(kDataStart) + U32(0) + sectionBytes;
  platform::File file =
      platform::File::Open(path_, platform::File::Access::Write, platform::File::Disposition::CreateAlways);
  file.Write(bytes.data(), bytes.size());
  file.Close();
  stream_.OpenPackage(path_);
}

FixturePackage::~FixturePackage() {
  stream_.Close();
  platform::RemoveFile(path_);
}

}  // namespace corvane::test
