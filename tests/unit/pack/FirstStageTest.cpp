/*
 * Checks the front of a package, where a launcher program and the runtime program stand before the
 * package data. A small made-up PE image serves as both programs. The plain tests pass it straight
 * to the functions that move its headers, join the two programs and recover the launcher. The
 * fixture tests write it to disk, run WritePackage on it, and look at the front of the result or
 * at the error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "package/FirstStage.h"
#include "platform/Errors.h"
#include "support/TempFolder.h"
#include "tools/pack/FirstStage.h"
#include "tools/pack/PackageWriter.h"

namespace corvane {
namespace {

constexpr std::uint32_t kLinkersHeaderOffset = 0x80;
constexpr std::size_t kOptionalHeaderSize = 224;
constexpr std::size_t kSections = 2;
constexpr std::uint32_t kSizeOfHeaders = 0x200;

// Writes the low bytes of the value, lowest first, as PE fields are stored: 0x80 with width 4
// gives 80 00 00 00. The width may be at most 4, the size of the value, and the bytes must already
// exist, since the string is not grown.
void Put(std::string& bytes, std::size_t offset, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// The 24 bytes are the 4-byte signature and the 20-byte file header; each section header takes 40.
// From 0x80 the end is 128 + 24 + 224 + 80 = 456, which leaves room below 0x200 to move the
// headers up.
std::size_t HeadersEnd(std::uint32_t headerOffset) {
  return headerOffset + 24 + kOptionalHeaderSize + kSections * 40;
}

// A 32-bit program's layout as a linker writes it: DOS header and stub, PE headers whose every
// byte is marked, padding up to SizeOfHeaders, then section data.
struct FixtureImage {
  std::uint32_t headerOffset = kLinkersHeaderOffset;
  std::uint16_t machine = 0x14C;
  std::uint16_t magic = 0x10B;
  std::uint32_t sizeOfHeaders = kSizeOfHeaders;

  std::string Bytes() const {
    std::string image(0x400, '\0');
    image.replace(0, 2, "MZ");
    std::fill(image.begin() + 0x40, image.begin() + 0x78, 'd');  // the stub's code and message
    // The marking must come before the fields are set, or it would overwrite them. With the
    // headers at 0x40 it also replaces the stub's bytes.
    std::fill(image.begin() + headerOffset, image.begin() + static_cast<std::ptrdiff_t>(HeadersEnd(headerOffset)), 'h');
    // Uses the constant and not the member, so a case with another sizeOfHeaders changes the
    // header field but not where the section data lies.
    std::fill(image.begin() + kSizeOfHeaders, image.end(), 'S');
    Put(image, 0x3C, headerOffset, 4);
    // The length is given because the literal would otherwise end at its first zero byte.
    image.replace(headerOffset, 4, std::string("PE\0\0", 4));
    Put(image, headerOffset + 4, machine, 2);
    Put(image, headerOffset + 6, kSections, 2);
    Put(image, headerOffset + 20, kOptionalHeaderSize, 2);
    Put(image, headerOffset + 24, magic, 2);
    Put(image, headerOffset + 24 + 60, sizeOfHeaders, 4);
    return image;
  }
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

TEST(FirstStage, MovesTheLaunchersPeHeadersBehindTheDataStartField) {
  const std::string image = FixtureImage{}.Bytes();
  const std::string moved = FreeFirstStageFields(image, "the launcher");

  // 456 - 128 = 328 bytes move from 128 to 152 and end at 480, so the section data at 512 keeps
  // its place and the image its size.
  const std::size_t headersSize = HeadersEnd(kLinkersHeaderOffset) - kLinkersHeaderOffset;
  ASSERT_EQ(moved.size(), image.size());
  EXPECT_EQ(FirstStageUInt32(moved, 0x3C), kFirstPeHeaderOffset);
  EXPECT_EQ(moved.substr(kFirstPeHeaderOffset, headersSize), image.substr(kLinkersHeaderOffset, headersSize));
  EXPECT_EQ(moved.substr(kLauncherRecordOffset, kFirstPeHeaderOffset - kLauncherRecordOffset), std::string(24, '\0'));
  EXPECT_EQ(moved.substr(0, 0x3C), image.substr(0, 0x3C));
  EXPECT_EQ(moved.substr(0x40, 0x40), image.substr(0x40, 0x40));
  EXPECT_EQ(moved.substr(kSizeOfHeaders), image.substr(kSizeOfHeaders));

  // Headers that already start late enough stay where they are.
  const std::string late = FixtureImage{.headerOffset = 0xA0}.Bytes();
  EXPECT_EQ(FreeFirstStageFields(late, "the launcher"), late);
}

TEST(FirstStage, RefusesImagesItCannotUse) {
  std::string notMz = FixtureImage{}.Bytes();
  notMz[0] = 'X';
  std::string stubInTheWay = FixtureImage{.headerOffset = 0xA0}.Bytes();
  // Headers at 160 need no move, but byte 130 lies in the range 128 to 151 and is no longer zero.
  stubInTheWay[130] = 'd';
  std::string noSignature = FixtureImage{}.Bytes();
  // 0x300 points into the section data, where no PE signature stands.
  Put(noSignature, 0x3C, 0x300, 4);
  // In the case about room, sizeOfHeaders is 456, exactly where the headers end, so there is no
  // padding left to move them into.
  const std::pair<std::string, std::string> cases[] = {
      {notMz, "is not a 32-bit Windows program: it does not start with \"MZ\""},
      {noSignature, "is not a 32-bit Windows program: no PE header"},
      {FixtureImage{.machine = 0x8664}.Bytes(), "is not a 32-bit Windows program: it is not made for x86"},
      {FixtureImage{.magic = 0x20B}.Bytes(), "not those of a 32-bit image"},
      {FixtureImage{.sizeOfHeaders = static_cast<std::uint32_t>(HeadersEnd(kLinkersHeaderOffset))}.Bytes(),
       "has no room to move its PE headers behind byte 152"},
      {stubInTheWay, "'s DOS stub uses bytes 128 to 151, which the package needs"},
      {"a text file", "it does not start with \"MZ\""},
  };
  for (const auto& [image, expected] : cases) {
    try {
      FreeFirstStageFields(image, "the launcher L.exe");
      // Not FAIL, which would leave the test and skip the remaining cases.
      ADD_FAILURE() << "accepted, expected: " << expected;
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
      EXPECT_TRUE(std::string(error.what()).starts_with("the launcher L.exe")) << error.what();
    }
  }
}

// What the manifest rewrite takes out of a package: the launcher that packs into the same first stage,
// and for headers where a linker writes them, the launcher file itself.
TEST(FirstStage, TheLauncherAsBuiltComesBackFromTheFirstStage) {
  const std::string runtime = FixtureImage{}.Bytes();
  for (const std::uint32_t headerOffset : {0x40u, kLinkersHeaderOffset, 0xA0u}) {
    SCOPED_TRACE(headerOffset);
    const std::string launcher = FixtureImage{.headerOffset = headerOffset}.Bytes();
    const std::string stage = EncodeLauncherStage(launcher, runtime, "the launcher", "the runtime");
    const std::string asBuilt = LauncherAsBuilt(stage.substr(0, launcher.size()));
    EXPECT_EQ(EncodeLauncherStage(asBuilt, runtime, "the launcher", "the runtime"), stage);
    // For headers at 0x40 the test asks just that the recovered launcher packs into the same
    // stage, not that it equals the input.
    if (headerOffset >= kLinkersHeaderOffset) {
      EXPECT_EQ(asBuilt, launcher);
    }
  }
}

class PackageWithFirstStage : public testing::Test {
 protected:
  PackageSpec Spec(std::uint32_t volumeSize = 0) const {
    PackageSpec spec;
    spec.product.name = "Staged";
    spec.files.push_back({"a.txt", std::string_view("installed"), 0, std::nullopt});
    // Each call writes both programs anew from the current members, so a test that changes
    // runtime_ must do so before it calls Spec.
    spec.firstStage = FirstStageSpec{folder_.Write("CorvaneLauncher.exe", FixtureImage{}.Bytes()),
                                     folder_.Write("CorvaneSetup.exe", runtime_)};
    spec.volumeSize = volumeSize;
    return spec;
  }

  // The added text makes the runtime longer than the launcher, 1042 bytes against 1024, so taking
  // one size for the other would show.
  std::string runtime_ = FixtureImage{.headerOffset = 0x40}.Bytes() + "the runtime's code";
  test::TempFolder folder_;
};

TEST_F(PackageWithFirstStage, StartsWithTheLauncherAndTheRuntimeItsRecordNames) {
  const PackageLayout layout = WritePackage(Spec(), folder_.Path() / "Staged.exe");
  const std::string package = ReadFile(layout.volumes[0]);

  // The reader gets just the first bytes of the package and its full size. The runtime is expected
  // at 1024 and the data at 1024 + 1042 = 2066.
  const TFirstStage stage = ReadFirstStage(package.substr(0, kFirstStageProbeSize), package.size());
  EXPECT_EQ(stage.kind, TFirstStageKind::Launcher);
  EXPECT_EQ(stage.runtimeOffset, FixtureImage{}.Bytes().size());
  EXPECT_EQ(package.substr(stage.runtimeOffset, stage.runtimeSize), runtime_);
  EXPECT_EQ(stage.dataStart, stage.runtimeOffset + runtime_.size());
  EXPECT_EQ(layout.frontParts.front().start, stage.dataStart + 4u);
  // The launcher as the package holds it is the one the writer frees its fields in.
  std::string launcher = package.substr(0, stage.runtimeOffset);
  // In the package these 24 bytes hold the launcher's record; they are cleared because
  // FreeFirstStageFields leaves them zero.
  launcher.replace(kLauncherRecordOffset, 24, 24, '\0');
  EXPECT_EQ(launcher, FreeFirstStageFields(FixtureImage{}.Bytes(), "the launcher"));
}

TEST_F(PackageWithFirstStage, AVolumeSizeThatTheFirstStageFillsIsRefused) {
  const std::uint64_t dataStart = FixtureImage{}.Bytes().size() + runtime_.size();
  // Spec puts the two programs into folder_ itself, so the output needs a folder of its own for
  // the final check that nothing was left behind.
  std::filesystem::create_directory(folder_.Path() / "out");
  try {
    // The volume is 2066 + 16 = 2082 bytes, so the first stage fits but leaves 16 bytes for what
    // follows, which is too few.
    WritePackage(Spec(static_cast<std::uint32_t>(dataStart + 16)), folder_.Path() / "out" / "Staged.exe");
    FAIL() << "expected an error";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find("the first stage (" + std::to_string(dataStart) + " bytes)"),
              std::string::npos)
        << error.what();
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path() / "out"));
}

TEST_F(PackageWithFirstStage, ARuntimeThatIsNoProgramIsRefused) {
  // Spec writes this text as the runtime file; it does not start with "MZ".
  runtime_ = "a sample uninstaller";
  try {
    WritePackage(Spec(), folder_.Path() / "Staged.exe");
    FAIL() << "expected an error";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find("the runtime " + (folder_.Path() / "CorvaneSetup.exe").string() +
                                             " is not a 32-bit Windows program"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace corvane
