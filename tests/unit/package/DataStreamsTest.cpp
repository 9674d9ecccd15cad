// The bounded package reader and the inflating stream over it.

#include <gtest/gtest.h>

#include "package/DecompressionStream.h"
#include "package/PackageErrors.h"
#include "package/SetupDataFileStream.h"
#include "support/MachineFiles.h"
#include "support/PackageBytes.h"
#include "unit/package/PackageFixture.h"

namespace corvane {
namespace {

using test::IncompressibleBytes;
using test::Zlib;

class SetupDataFileStreamTest : public test::MachineTest {
 protected:
  TPackageStream& OpenWith(std::string_view afterVolumeSize) {
    test::WriteMachineFile(kPackagePath, test::PackageBytes(afterVolumeSize));
    package_.OpenPackage(kPackagePath);
    return package_;
  }
  TPackageStream package_;
};

TEST_F(SetupDataFileStreamTest, DeliversNoMoreThanItsBytesRemaining) {
  TSetupDataFileStream stream(OpenWith("0123456789"), 6);
  char buffer[16] = {};
  EXPECT_EQ(stream.Read(buffer, 4), 4u);
  EXPECT_EQ(stream.Read(buffer + 4, 16), 2u);
  EXPECT_EQ(std::string(buffer, 6), "012345");
  EXPECT_EQ(stream.Read(buffer, 16), 0u);
  EXPECT_EQ(stream.BytesRead(), 6);
  EXPECT_EQ(stream.BytesRemaining(), 0);
}

TEST_F(SetupDataFileStreamTest, NothingToDeliverNeverTouchesTheFile) {
  TPackageStream& package = OpenWith("0123456789");
  package.Close();  // any read now would fail
  char buffer[4];
  for (std::int64_t remaining : {0, -5}) EXPECT_EQ(TSetupDataFileStream(package, remaining).Read(buffer, 4), 0u);
}

TEST_F(SetupDataFileStreamTest, ShortOneFileReadIsAnInOutError) {
  TSetupDataFileStream stream(OpenWith("0123"), 10);
  char buffer[10];
  EXPECT_THROW(stream.Read(buffer, 10), EInOutError);
}

TEST_F(SetupDataFileStreamTest, SeekOnlyReportsThePosition) {
  TSetupDataFileStream stream(OpenWith("0123456789"), 10);
  char buffer[3];
  stream.Read(buffer, 3);
  EXPECT_EQ(stream.Seek(0, soCurrent), 3);
  const std::pair<std::int64_t, TSeekOrigin> refused[] = {
      {1, soCurrent}, {0, soBeginning}, {0, soEnd}, {-1, soCurrent}};
  for (const auto& [offset, origin] : refused) {
    try {
      stream.Seek(offset, origin);
      ADD_FAILURE() << offset << " " << origin;
    } catch (const Exception& error) {
      EXPECT_STREQ(error.what(), "Invalid stream operation");
    }
  }
}

// A source over bytes in memory, to feed the inflating stream exactly what a test needs.
class TBytesSource : public TStream {
 public:
  explicit TBytesSource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    count = std::min(count, bytes_.size() - at_);
    bytes_.copy(static_cast<char*>(buffer), count, at_);
    at_ += count;
    pulls_ += count > 0;
    return count;
  }
  std::int64_t Seek(std::int64_t, TSeekOrigin) override { return static_cast<std::int64_t>(at_); }
  int pulls_ = 0;

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

std::string ReadAll(TStream& stream, std::size_t piece) {
  std::string result;
  std::string buffer(piece, '\0');
  while (const std::size_t got = stream.Read(buffer.data(), piece)) result.append(buffer, 0, got);
  return result;
}

TEST(DecompressionStream, InflatesLargeDataInPiecesOfInputAndOutput) {
  const std::string content = IncompressibleBytes(200000);
  TBytesSource source(Zlib(content));
  TDecompressionStream inflated(source);
  EXPECT_EQ(ReadAll(inflated, TDecompressionStream::kInputPiece), content);
  EXPECT_EQ(source.pulls_, 4);  // 200 KB of zlib bytes in 64 KiB pieces
}

TEST(DecompressionStream, ReturnsShortOnlyAtTheEndOfTheStream) {
  TBytesSource source(Zlib("0123456789"));
  TDecompressionStream inflated(source);
  char buffer[8];
  EXPECT_EQ(inflated.Read(buffer, 8), 8u);
  EXPECT_EQ(inflated.Read(buffer, 8), 2u);
  EXPECT_EQ(inflated.Read(buffer, 8), 0u);
}

TEST(DecompressionStream, ReadThatFillsTheBufferWithTheLastByteStillEndsCleanly) {
  for (const std::string& content : {std::string("0123456789"), IncompressibleBytes(70000), std::string(70000, 'z')}) {
    TBytesSource source(Zlib(content));
    TDecompressionStream inflated(source);
    std::string buffer(content.size(), '\0');
    EXPECT_EQ(inflated.Read(buffer.data(), buffer.size()), content.size());
    EXPECT_EQ(buffer, content);
    EXPECT_EQ(inflated.Read(buffer.data(), 1), 0u);
  }
}

TEST(DecompressionStream, SourceEndingBeforeTheStreamIsAnError) {
  const std::string stream = Zlib(IncompressibleBytes(5000));
  TBytesSource source(stream.substr(0, stream.size() - 10));
  TDecompressionStream inflated(source);
  EXPECT_THROW(ReadAll(inflated, 4096), EDecompressionError);
}

TEST(DecompressionStream, CorruptDataIsAnError) {
  TBytesSource source("\x78\x9c this is not deflate data");
  TDecompressionStream inflated(source);
  EXPECT_THROW(ReadAll(inflated, 4096), EDecompressionError);
}

TEST(DecompressionStream, DataAfterTheStreamIsACorruptPackage) {
  TBytesSource source(Zlib("content") + "tail");
  TDecompressionStream inflated(source);
  EXPECT_THROW(ReadAll(inflated, 4096), ECorruptPackage);
}

TEST(DecompressionStream, SeeksOnlyForward) {
  TBytesSource source(Zlib("0123456789"));
  TDecompressionStream inflated(source);
  EXPECT_EQ(inflated.Seek(4, soCurrent), 4);
  EXPECT_EQ(inflated.Seek(6, soBeginning), 6);
  char digit = 0;
  inflated.Read(&digit, 1);
  EXPECT_EQ(digit, '6');
  EXPECT_EQ(inflated.Seek(0, soCurrent), 7);
  EXPECT_THROW(inflated.Seek(-1, soCurrent), Exception);
  EXPECT_THROW(inflated.Seek(0, soEnd), Exception);
}

}  // namespace
}  // namespace corvane
