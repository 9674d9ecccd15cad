// A package split into volumes of 200 bytes: volume switching, the missing-volume prompt and
// reads that run across volume boundaries.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "package/DecompressionStream.h"
#include "package/PackageErrors.h"
#include "package/PackageStream.h"
#include "package/SetupDataFileStream.h"
#include "package/StoredBlob.h"
#include "package/Volumes.h"
#include "support/MachineFiles.h"
#include "support/PackageBytes.h"
#include "unit/package/PackageFixture.h"

namespace corvane {
namespace {

using test::PackageBytes;
using test::WriteMachineFile;

// Keeps the uncut package next to its volumes, so that a test can compare what it read at a
// package offset with the same range of bytes_, whichever volumes the read touched.
class SplitPackageTest : public test::MachineTest {
 protected:
  static constexpr std::int32_t kVolumeSize = 200;

  // Cuts the package into volumes; only volume 1 is on disk until a prompt provides the others.
  void Lay(std::string_view afterVolumeSize) {
    bytes_ = PackageBytes(afterVolumeSize, kVolumeSize);
    // The last volume may be shorter. With 448 bytes of data behind 152 bytes of header and volume
    // size, the package has 600 bytes and makes three full volumes.
    for (std::size_t at = 0; at < bytes_.size(); at += kVolumeSize) volumes_.push_back(bytes_.substr(at, kVolumeSize));
    WriteMachineFile(kPackagePath, volumes_[0]);
  }

  // Volumes count from 1. Asking for one that the package does not have throws out_of_range from
  // at().
  void Provide(std::int64_t volume) {
    WriteMachineFile(VolumeFileName(kPackagePath, volume), volumes_.at(static_cast<std::size_t>(volume - 1)));
  }

  // The first `ignoredPrompts` prompts for a volume leave it missing; the next provides it.
  TPackageStream OpenCountingPrompts(int ignoredPrompts = 0) {
    // The handler captures the fixture, so the stream must not outlive the test. With
    // ignoredPrompts at 2, prompts 1 and 2 do nothing and prompt 3 writes the file.
    TPackageStream package([this, ignoredPrompts](std::int64_t volume) {
      if (++prompts_[volume] > ignoredPrompts) Provide(volume);
    });
    package.OpenPackage(kPackagePath);
    return package;
  }

  // The result is cut to the count that Read returned, so a short read shows up as a shorter
  // string.
  std::string ReadStream(TStream& stream, std::size_t count) {
    std::string bytes(count, '\0');
    bytes.resize(stream.Read(bytes.data(), count));
    return bytes;
  }

  std::string bytes_;
  std::vector<std::string> volumes_;
  std::map<std::int64_t, int> prompts_;
};

TEST_F(SplitPackageTest, DataBlockSpanningThreeVolumesPromptsOncePerMissingVolume) {
  constexpr std::int64_t kBlockOffset = 180;  // length field in volume 1, zlib bytes up to volume 3
  const std::string content = test::IncompressibleBytes(400);
  // 28 filler bytes follow the first 152, which puts the length field at offsets 180 to 183 and
  // the zlib data at 184.
  Lay(std::string(kBlockOffset - test::kDataStart - 4, '-') + test::Block(content));
  ASSERT_EQ(volumes_.size(), 3u);

  TPackageStream package = OpenCountingPrompts();
  package.SeekPackage(kBlockOffset);
  // Reading the length moves the package to the first compressed byte, where the data stream has
  // to begin.
  TSetupDataFileStream compressed(package, package.ReadInt32());
  TDecompressionStream inflated(compressed);
  // 1000 bytes are asked for, but the read ends with the 400 that the zlib stream holds.
  EXPECT_EQ(ReadStream(inflated, 1000), content);
  EXPECT_EQ(prompts_, (std::map<std::int64_t, int>{{2, 1}, {3, 1}}));
  EXPECT_EQ(package.CurrentVolume(), 3);
}

TEST_F(SplitPackageTest, ReadEndingAtTheVolumeEndSwitchesOnlyWithTheNextRead) {
  Lay(std::string(448, 'd'));
  TPackageStream package = OpenCountingPrompts();
  package.SeekPackage(150);
  // Covers package offsets 150 to 249, half in each volume.
  TSetupDataFileStream stream(package, 100);

  EXPECT_EQ(ReadStream(stream, 50), bytes_.substr(150, 50));
  EXPECT_EQ(package.CurrentVolume(), 1);
  EXPECT_TRUE(prompts_.empty());

  EXPECT_EQ(ReadStream(stream, 10), bytes_.substr(200, 10));
  EXPECT_EQ(package.CurrentVolume(), 2);
  EXPECT_EQ(prompts_, (std::map<std::int64_t, int>{{2, 1}}));
  // The position counts bytes within the stream, 50 + 10, and does not restart with the volume.
  EXPECT_EQ(stream.Seek(0, soCurrent), 60);
}

TEST_F(SplitPackageTest, PromptRepeatsUntilTheVolumeExists) {
  Lay(std::string(448, 'd'));
  TPackageStream package = OpenCountingPrompts(2);
  package.SeekPackage(kVolumeSize);
  EXPECT_EQ(package.ReadBytes(3), bytes_.substr(kVolumeSize, 3));
  EXPECT_EQ(prompts_, (std::map<std::int64_t, int>{{2, 3}}));
}

TEST_F(SplitPackageTest, SeeksSelectVolumesAndComeBackToThePackageFile) {
  Lay(std::string(448, 'd'));
  Provide(2);
  TPackageStream package = OpenCountingPrompts();
  package.SeekPackage(kVolumeSize + 7);
  EXPECT_EQ(package.CurrentVolume(), 2);
  EXPECT_EQ(package.ReadBytes(1), bytes_.substr(kVolumeSize + 7, 1));
  package.SeekPackage(0);
  EXPECT_EQ(package.CurrentVolume(), 1);
  EXPECT_EQ(package.ReadBytes(4), bytes_.substr(0, 4));
}

TEST_F(SplitPackageTest, WithoutAHandlerAMissingVolumeIsAnErrorNamingItsFile) {
  Lay(std::string(448, 'd'));
  TPackageStream package;
  package.OpenPackage(kPackagePath);
  try {
    package.SeekPackage(std::int64_t{1000} * kVolumeSize);
    FAIL() << "found a volume that does not exist";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find("C:\\pkg\\Product.1001"), std::string::npos) << error.what();
  }
  // The package is usable again once the volume is there.
  Provide(2);
  package.SeekPackage(kVolumeSize);
  EXPECT_EQ(package.ReadBytes(1), bytes_.substr(kVolumeSize, 1));
}

TEST_F(SplitPackageTest, VolumeEndingBeforeTheDataIsAnInOutError) {
  Lay(std::string(348, 'd'));  // 500 bytes: volume 3 holds 100
  TPackageStream package = OpenCountingPrompts();
  package.SeekPackage(450);
  // The stream claims offsets 450 to 549, but the package ends at 500. The missing half must raise
  // an error, not give a short count.
  TSetupDataFileStream stream(package, 100);
  std::string buffer(100, '\0');
  EXPECT_THROW(stream.Read(buffer.data(), buffer.size()), EInOutError);
}

TEST_F(SplitPackageTest, StoredBlobIsCopiedAcrossVolumesIntoANewFile) {
  Lay(test::IncompressibleBytes(448));
  const std::string target = "C:\\pkg\\setup.exe";
  // The old file is longer than the 300 bytes copied, so any part of it that was not removed would
  // show up in the comparison.
  WriteMachineFile(target, "an older file that is longer than the blob" + std::string(400, '.'));
  TPackageStream package = OpenCountingPrompts();
  // Takes 10 bytes from volume 1, all 200 of volume 2 and 90 from volume 3.
  CopyStoredBlob(package, 190, 300, target);
  EXPECT_EQ(test::ReadMachineFile(target), bytes_.substr(190, 300));
  EXPECT_THROW(CopyStoredBlob(package, 190, -1, target), ECorruptPackage);
}

}  // namespace
}  // namespace corvane
