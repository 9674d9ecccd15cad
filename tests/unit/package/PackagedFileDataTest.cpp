// A packaged file's data block, bounded by the size its file table gives.

#include <gtest/gtest.h>

#include "package/PackageErrors.h"
#include "package/PackagedFileData.h"
#include "support/MachineFiles.h"
#include "support/PackageBytes.h"
#include "unit/package/PackageFixture.h"

namespace corvane {
namespace {

using test::I32;
using test::IncompressibleBytes;
using test::U32;
using test::Zlib;

// The length field counts the compressed bytes that follow it, not the size of the content.
std::string ZlibBlock(std::string_view content) {
  const std::string stream = Zlib(content);
  return U32(static_cast<std::uint32_t>(stream.size())) + stream;
}

enum class Outcome { content, corrupt, damagedStream };

// The block holds the raw bytes as they lie in the package, length field included. The size is
// what the file table claims for the unpacked content, so the two can contradict each other.
struct Case {
  const char* name;
  std::string block;
  std::uint32_t size;
  Outcome outcome;
  std::string content;  // for Outcome::content
};

// Must stay defined above kCases, which copies it during static initialization. Its length field
// there gives the shortened size, so the length agrees with the bytes present and the damage shows
// only while inflating.
const std::string kTruncatedStream = Zlib(IncompressibleBytes(5000)).substr(0, 3000);

const Case kCases[] = {
    {"an empty block", U32(0), 0, Outcome::content, ""},
    {"a block of negative length", I32(-1), 0, Outcome::content, ""},
    {"a zlib stream of nothing", ZlibBlock(""), 0, Outcome::content, ""},
    {"data of the stored size", ZlibBlock("0123456789"), 10, Outcome::content, "0123456789"},
    {"data over several pieces", ZlibBlock(IncompressibleBytes(200000)), 200000, Outcome::content,
     IncompressibleBytes(200000)},
    {"one byte beyond the size", ZlibBlock("0123456789!"), 10, Outcome::corrupt, ""},
    {"far more data than the size", ZlibBlock(std::string(5'000'000, 'z')), 10, Outcome::corrupt, ""},
    {"data where the size is 0", ZlibBlock("x"), 0, Outcome::corrupt, ""},
    {"a stream cut short", U32(static_cast<std::uint32_t>(kTruncatedStream.size())) + kTruncatedStream, 5000,
     Outcome::damagedStream, ""},
};

class PackagedFileDataTest : public test::MachineTest {};

TEST_F(PackagedFileDataTest, DeliversTheContentUpToTheStoredSizeAndNoMore) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    test::WriteMachineFile(kPackagePath, test::PackageBytes(c.block));
    TPackageStream package;
    package.OpenPackage(kPackagePath);
    TPackagedFile file;
    // The block starts right behind the four-byte volume size field.
    file.offset = test::kDataStart + 4;
    file.size = c.size;
    std::string delivered;
    // Pieces reach the callback while the stream is still being inflated, so some content may have
    // been delivered before an error is raised.
    const auto stream = [&] {
      StreamPackagedFile(package, file, [&](std::string_view piece) { delivered.append(piece); });
    };
    switch (c.outcome) {
      case Outcome::content:
        ASSERT_NO_THROW(stream());
        EXPECT_EQ(delivered, c.content);
        break;
      case Outcome::corrupt:
        EXPECT_THROW(stream(), ECorruptPackage);
        // How much arrives before the error is left open, but it must not exceed the stored size:
        // at most 10 bytes of the 5,000,000.
        EXPECT_LE(delivered.size(), c.size);
        break;
      case Outcome::damagedStream:
        EXPECT_THROW(stream(), EDecompressionError);
        break;
    }
  }
}

}  // namespace
}  // namespace corvane
