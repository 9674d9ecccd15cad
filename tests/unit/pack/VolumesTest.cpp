#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/Errors.h"
#include "support/TempFolder.h"
#include "tools/pack/PackageWriter.h"
#include "tools/pack/VolumeWriter.h"

namespace corvane {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

std::uint32_t LengthAt(const std::string& bytes, std::uint64_t offset) {
  std::uint32_t length = 0;
  for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<unsigned char>(bytes.at(offset + i));
  return length;
}

std::string Inflate(std::string_view stream) {
  std::string output(1 << 20, '\0');
  uLongf size = output.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(output.data()), &size,
                       reinterpret_cast<const Bytef*>(stream.data()), stream.size()),
            Z_OK);
  output.resize(size);
  return output;
}

TEST(VolumeWriter, NamesVolumesAfterThePackage) {
  const std::tuple<const char*, std::uint32_t, const char*> cases[] = {
      {"dir/Product.exe", 1, "dir/Product.exe"},   {"dir/Product.exe", 2, "dir/Product.002"},
      {"dir/Product.exe", 99, "dir/Product.099"},  {"dir/Product.exe", 999, "dir/Product.999"},
      {"dir/Product.exe", 1001, "dir/Product.1001"}, {"dir/Product", 2, "dir/Product.002"},
  };
  for (const auto& [package, volume, expected] : cases)
    EXPECT_EQ(VolumeWriter::PathOfVolume(package, volume), expected) << package << " " << volume;
}

TEST(VolumeWriter, PadsOnlyWhenALengthFieldWouldCrossAVolumeEnd) {
  // Volumes of 10 bytes: a length field may start at positions 0 to 6 of a volume.
  const std::pair<std::uint64_t, std::uint32_t> cases[] = {{0, 0}, {6, 0}, {7, 3}, {8, 2}, {9, 1}, {10, 0}, {16, 0}, {17, 3}};
  for (const auto& [position, padding] : cases) {
    test::TempFolder folder;
    VolumeWriter writer(folder.Path() / "p.exe", 10);
    writer.WriteZeros(position);
    EXPECT_EQ(writer.KeepLengthFieldTogether(), padding) << "at " << position;
    EXPECT_LE(writer.Position() % 10, 6u);
  }
}

TEST(VolumeWriter, LeavesNothingBehindWithoutCommit) {
  test::TempFolder folder;
  {
    VolumeWriter writer(folder.Path() / "p.exe", 10);
    writer.Write(std::string(25, 'x'));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

class SplitPackage : public testing::Test {
 protected:
  // Six empty files (12-byte blocks each) and one incompressible file three volumes long.
  PackageSpec Spec(std::uint32_t volumeSize) {
    PackageSpec spec;
    spec.product.name = "Split";
    for (int i = 0; i < 6; ++i) spec.files.push_back({"empty" + std::to_string(i), std::string_view(), 0, std::nullopt});
    spec.files.push_back({"big.bin", std::string_view(big_), 0, std::nullopt});
    spec.volumeSize = volumeSize;
    return spec;
  }

  void SetUp() override {
    std::mt19937 random(7);
    big_.resize(6000);
    for (char& c : big_) c = static_cast<char>(random());
  }

  std::string big_;
  test::TempFolder folder_;
};

TEST_F(SplitPackage, CutsVolumesToSizeAndMovesAStraddlingLengthFieldToTheNextVolume) {
  std::uint64_t front = WritePackage(Spec(0), folder_.Path() / "one.exe").frontEnd;
  // The fourth empty file's length field would start 2 bytes before the end of volume 1.
  auto volumeSize = static_cast<std::uint32_t>(front + 3 * 12 + 2);
  PackageLayout layout = WritePackage(Spec(volumeSize), folder_.Path() / "Split.exe");

  ASSERT_GE(layout.volumes.size(), 3u);
  EXPECT_EQ(layout.volumes[1], folder_.Path() / "Split.002");
  std::string whole;
  for (std::size_t i = 0; i < layout.volumes.size(); ++i) {
    std::string volume = ReadFile(layout.volumes[i]);
    if (i + 1 < layout.volumes.size()) {
      EXPECT_EQ(volume.size(), volumeSize) << "volume " << i + 1;
    }
    whole += volume;
  }
  EXPECT_EQ(whole.size(), layout.size);
  EXPECT_EQ(layout.paddedBlocks, 1u);
  EXPECT_EQ(layout.dataOffsets[3], volumeSize);
  EXPECT_EQ(whole.substr(volumeSize - 2, 2), std::string(2, '\0'));

  for (std::size_t index = 0; index < layout.dataOffsets.size(); ++index) {
    std::uint64_t offset = layout.dataOffsets[index];
    EXPECT_LE(offset % volumeSize, volumeSize - 4u) << "file " << index;
    std::string content = Inflate(std::string_view(whole).substr(offset + 4, LengthAt(whole, offset)));
    if (index <= 6) {
      EXPECT_EQ(content, index == 6 ? big_ : "") << "file " << index;
    }
  }
}

TEST_F(SplitPackage, FailsWhenTheFrontDoesNotFitTheFirstVolume) {
  std::uint64_t front = WritePackage(Spec(0), folder_.Path() / "one.exe").frontEnd;
  std::filesystem::create_directory(folder_.Path() / "out");
  try {
    WritePackage(Spec(static_cast<std::uint32_t>(front - 1)), folder_.Path() / "out" / "Split.exe");
    FAIL() << "expected an error";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find("do not fit in the first volume"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path() / "out"));
}

}  // namespace
}  // namespace corvane
