#include "package/PackageHeader.h"

#include <gtest/gtest.h>

#include "package/PackageErrors.h"
#include "support/MachineFiles.h"
#include "support/PackageBytes.h"
#include "unit/package/PackageFixture.h"

namespace corvane {
namespace {

using test::Block;

std::string FontRecordBytes(const std::string& name, std::uint32_t colour, int size, int style, int charset) {
  std::string record = test::Bytes({static_cast<int>(name.size())}) + name;
  record.resize(32, '?');  // the unused rest of the name field
  record += test::I32(static_cast<std::int32_t>(colour));
  return record + test::Bytes({size, style, charset});
}

// A header with every optional part switched by the three choices that decide the layout.
struct THeaderChoice {
  char settingsFinal;
  std::uint8_t removableDriveMode;
  bool background;

  std::string Bytes() const {
    std::string header = Block("First\r\nSecond") + Block(std::string("Acme\fProduct\f") + settingsFinal);
    if (settingsFinal != '\0') header += Block("ignored 1") + Block("") + Block("ignored 3");
    header += static_cast<char>(removableDriveMode);
    if (removableDriveMode != 0) header += test::Bytes({2, 1}) + Block("\\Portable");
    header += std::string(68, 'r') + test::Bytes({1, 0});
    header += FontRecordBytes("Tahoma", 0x80000005u, 8, 1, 238);
    header += static_cast<char>(background);
    if (!background) return header;
    const std::string record = test::I32(0x00112233) + test::I32(0x00445566) +
                               test::I32(static_cast<std::int32_t>(0x80000010u)) + test::I32(0x7) +
                               test::Bytes({1, 0, 1}) + FontRecordBytes("Arial", 0xff, 24, 3, 0) +
                               FontRecordBytes("Courier", 0xff00, 12, 8, 1);
    return header + Block(record);
  }
};

std::string Describe(const THeaderChoice& choice) {
  return "final " + std::to_string(choice.settingsFinal) + ", mode " + std::to_string(choice.removableDriveMode) +
         ", background " + std::to_string(choice.background);
}

class HeaderTest : public test::MachineTest {
 protected:
  TPackageStream& OpenWith(const std::string& afterVolumeSize) {
    test::WriteMachineFile(kPackagePath, test::PackageBytes(afterVolumeSize));
    package_ = TPackageStream();
    package_.OpenPackage(kPackagePath);
    return package_;
  }
  TPackageStream package_;
};

TEST_F(HeaderTest, ReadsEveryLayoutUpToItsLastByte) {
  for (char settingsFinal : {'\0', 'x'}) {
    for (std::uint8_t mode : {0, 1, 2}) {
      for (bool background : {false, true}) {
        const THeaderChoice choice{settingsFinal, mode, background};
        SCOPED_TRACE(Describe(choice));
        TPackageStream& package = OpenWith(choice.Bytes() + "\x5a");
        const TPackageHeader header = ReadHeader(package);
        EXPECT_EQ(package.ReadByte(), 0x5a) << "read too much or too little";

        EXPECT_EQ(header.messages.Message(1), "Second");
        EXPECT_EQ(header.settings.FinalCharacter(), settingsFinal);
        EXPECT_EQ(header.removableDriveMode, mode);
        EXPECT_EQ(header.driveMarkerRule, mode != 0 ? 2 : 0);
        EXPECT_EQ(header.allDrivesOption, mode != 0);
        EXPECT_EQ(header.removableDriveFolder, mode != 0 ? "\\Portable" : "");
        EXPECT_TRUE(header.advancedOptions);
        EXPECT_FALSE(header.windowGradient);
        EXPECT_EQ(header.windowFont.name, "Tahoma");
        EXPECT_EQ(header.windowFont.colour, 0x80000005u);
        EXPECT_EQ(header.windowFont.size, 8);
        EXPECT_EQ(header.windowFont.style, 1);
        EXPECT_EQ(header.windowFont.charset, 238);
        EXPECT_EQ(header.background, background);
      }
    }
  }
}

TEST_F(HeaderTest, DecodesTheBackgroundSettingsRecord) {
  const TPackageHeader header = ReadHeader(OpenWith(THeaderChoice{'\0', 0, true}.Bytes()));
  const TBackgroundSettings& settings = header.backgroundSettings;
  EXPECT_EQ(settings.topColour, 0x00112233u);
  EXPECT_EQ(settings.bottomColour, 0x00445566u);
  EXPECT_EQ(settings.topShadowColour, 0x80000010u);
  EXPECT_EQ(settings.bottomShadowColour, 0x7u);
  EXPECT_TRUE(settings.transparentImage);
  EXPECT_FALSE(settings.topTextShadow);
  EXPECT_TRUE(settings.bottomTextShadow);
  EXPECT_EQ(settings.topFont.name, "Arial");
  EXPECT_EQ(settings.topFont.size, 24);
  EXPECT_EQ(settings.bottomFont.name, "Courier");
  EXPECT_EQ(settings.bottomFont.colour, 0xff00u);
  EXPECT_EQ(settings.bottomFont.charset, 1);
}

TEST_F(HeaderTest, ShortBackgroundSettingsAreACorruptPackage) {
  std::string bytes = THeaderChoice{'\0', 0, false}.Bytes();
  bytes.back() = 1;  // background flag on
  EXPECT_THROW(ReadHeader(OpenWith(bytes + Block(std::string(96, 'b')))), ECorruptPackage);
}

TEST(FontRecord, NameLengthBeyondTheFieldIsLimitedToIt) {
  std::string record = FontRecordBytes(std::string(31, 'n'), 0, 8, 0, 0);
  record[0] = static_cast<char>(200);
  EXPECT_EQ(DecodeFontRecord(record).name, std::string(31, 'n'));
}

}  // namespace
}  // namespace corvane
