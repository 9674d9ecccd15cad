/*
 * Checks how TPackageStream opens a package, reads fields, raw bytes and compressed blocks from
 * it, and fails on bad input. The fixture writes a package with the given bytes behind its volume
 * size field and hands back an opened stream. Reads advance one shared position, so several tests
 * use a later read to prove how much an earlier one consumed. Block lengths and offsets that
 * cannot be true end in ECorruptPackage, while direct reads past the end of the file end in
 * EInOutError.
 */
#include "package/PackageStream.h"

#include <gtest/gtest.h>

#include "package/PackageErrors.h"
#include "support/MachineFiles.h"
#include "support/PackageBytes.h"
#include "unit/package/PackageFixture.h"

namespace corvane {
namespace {

using test::Block;
using test::I32;
using test::PackageBytes;
using test::WriteMachineFile;

class PackageStreamTest : public test::MachineTest {
 protected:
  // The returned stream stands right behind the volume size field, so a test's first read gets the
  // first byte of afterVolumeSize.
  TPackageStream OpenWith(const std::string& afterVolumeSize, std::int32_t volumeSize = 0) {
    WriteMachineFile(kPackagePath, PackageBytes(afterVolumeSize, volumeSize));
    TPackageStream package;
    package.OpenPackage(kPackagePath);
    return package;
  }
};

TEST_F(PackageStreamTest, OpensAtTheDataStartAndReadsLittleEndianFields) {
  TPackageStream package = OpenWith("\x01\x34\x12\xfe\xff\xff\xff", 7000);
  EXPECT_EQ(package.DataStart(), test::kDataStart);
  EXPECT_EQ(package.VolumeSize(), 7000);
  EXPECT_EQ(package.CurrentVolume(), 1);
  EXPECT_EQ(package.ReadByte(), 1);
  EXPECT_EQ(package.ReadUInt16(), 0x1234);
  EXPECT_EQ(package.ReadInt32(), -2);
}

TEST_F(PackageStreamTest, SeekingAOneFilePackageIsAFilePosition) {
  for (std::int32_t volumeSize : {0, -1}) {
    TPackageStream package = OpenWith("abcdef", volumeSize);
    package.SeekPackage(test::kDataStart + 4 + 3);
    // The seek skipped the four-byte volume size and the three bytes "abc", so the read starts at
    // "d".
    EXPECT_EQ(package.ReadBytes(2), "de");
    EXPECT_EQ(package.CurrentVolume(), 1);
  }
}

TEST_F(PackageStreamTest, EmptyBlocksConsumeOnlyTheirLength) {
  for (std::int32_t length : {0, -1, -70000}) {
    TPackageStream package = OpenWith(I32(length) + "\x2a");
    // A length of zero or less means that no data follows: the four length bytes are consumed and
    // the 0x2a behind them is next.
    EXPECT_EQ(package.ReadCompressedBlock(), "");
    EXPECT_EQ(package.ReadByte(), 0x2a) << length;
  }
}

TEST_F(PackageStreamTest, ReadsBlocksOneAfterTheOther) {
  TPackageStream package = OpenWith(Block("first") + Block("") + Block("third"));
  EXPECT_EQ(package.ReadCompressedBlock(), "first");
  EXPECT_EQ(package.ReadCompressedBlock(), "");
  EXPECT_EQ(package.ReadCompressedBlock(), "third");
}

TEST_F(PackageStreamTest, LengthsBeyondTheFileAreRefusedBeforeReading) {
  const std::string block = Block("content");
  // The length field promises one byte more than the file holds.
  EXPECT_THROW(OpenWith(block.substr(0, block.size() - 1)).ReadCompressedBlock(), ECorruptPackage);
  EXPECT_THROW(OpenWith(I32(0x7fffffff)).ReadCompressedBlock(), ECorruptPackage);
  EXPECT_THROW(OpenWith("abc").ReadBytes(std::size_t{1} << 40), EInOutError);
  EXPECT_THROW(OpenWith("abc").ReadInt32(), EInOutError);
}

TEST_F(PackageStreamTest, CorruptBlockRaisesThePlainError) {
  // 0x78 0x9c is a valid zlib header, so decompression fails in the data after it.
  const std::string garbage = "\x78\x9c garbage";
  TPackageStream package = OpenWith(I32(static_cast<std::int32_t>(garbage.size())) + garbage);
  try {
    package.ReadCompressedBlock();
    FAIL() << "accepted a corrupt block";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "error");
  }
}

TEST_F(PackageStreamTest, FilesThatAreNoPackageAreRefused) {
  WriteMachineFile(kPackagePath, std::string(100, 'x'));
  TPackageStream tooShort;
  EXPECT_THROW(tooShort.OpenPackage(kPackagePath), ECorruptPackage);

  std::string badStart = PackageBytes("");
  // The data start is stored at offset 144; this value points far past the end of the file.
  badStart.replace(144, 4, I32(1 << 30));
  WriteMachineFile(kPackagePath, badStart);
  TPackageStream outside;
  EXPECT_THROW(outside.OpenPackage(kPackagePath), ECorruptPackage);
}

TEST_F(PackageStreamTest, MissingPackageIsAnInOutError) {
  TPackageStream package;
  EXPECT_THROW(package.OpenPackage("C:\\pkg\\Missing.exe"), EInOutError);
}

TEST_F(PackageStreamTest, NegativeOffsetsAreACorruptPackage) {
  EXPECT_THROW(OpenWith("", 1000).SeekPackage(-1), ECorruptPackage);
}

}  // namespace
}  // namespace corvane
