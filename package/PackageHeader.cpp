#include "package/PackageHeader.h"

#include "package/PackageErrors.h"

namespace corvane {
namespace {

void ReadRemovableDriveFields(TPackageStream& package, TPackageHeader& header) {
  header.removableDriveMode = package.ReadByte();
  if (header.removableDriveMode == rdmNormalOnly) return;
  header.driveMarkerRule = package.ReadByte();
  header.allDrivesOption = package.ReadByte() != 0;
  header.removableDriveFolder = package.ReadCompressedBlock();
}

TBackgroundSettings ReadBackgroundSettings(TPackageStream& package) {
  const std::string record = package.ReadCompressedBlock(TBackgroundSettings::kSize);
  if (record.size() < TBackgroundSettings::kSize) throw ECorruptPackage("the background settings are incomplete");
  return DecodeBackgroundSettings(record);
}

}  // namespace

TPackageHeader ReadHeader(TPackageStream& package) {
  TPackageHeader header;
  header.messages = TMessageTable(package.ReadCompressedBlock());
  header.settings = TSettingsTokens(package.ReadCompressedBlock());
  if (header.settings.FinalCharacter() != '\0') {
    for (int i = 0; i < kIgnoredBlocksAfterSettings; ++i) package.ReadCompressedBlock();
  }
  ReadRemovableDriveFields(package, header);
  package.ReadBytes(kReservedHeaderBytes);
  header.advancedOptions = package.ReadByte() != 0;
  header.windowGradient = package.ReadByte() != 0;
  header.windowFont = DecodeFontRecord(package.ReadBytes(TFontRecord::kSize));
  header.background = package.ReadByte() != 0;
  if (header.background) header.backgroundSettings = ReadBackgroundSettings(package);
  return header;
}

}  // namespace corvane
