/*
 * Reads the package header field by field from a sequential stream. Nothing in the stream labels a
 * field, so ReadHeader and its helpers must consume optional parts exactly when the preceding flag
 * or mode calls for them. The settings string is checked as soon as it is read, before the later
 * fields.
 */
#include "package/PackageHeader.h"

#include <array>

#include "package/PackageErrors.h"
#include "package/TextLineRules.h"

namespace corvane {
namespace {

struct TLogLineToken {
  int number;
  const char* role;
};

// The settings tokens that the installation log writes on lines of their own.
constexpr std::array<TLogLineToken, 6> kLogLineTokens = {{
    {1, "company name"},
    {3, "product name"},
    {5, "version"},
    {12, "%APPFOLDER% path"},
    {13, "%APPCOMMONFOLDER% path"},
    {14, "%APPMENU% path"},
}};

// Walks a copy, so the header's own cursor stays before token 1.
void CheckLogLineTokens(TSettingsTokens tokens) {
  int number = 0;
  // The numbers in the table must rise. From token 1 to token 3 the inner loop reads twice and
  // keeps the second text; an entry out of order would read nothing and test an empty string.
  for (const TLogLineToken& token : kLogLineTokens) {
    std::string text;
    while (number < token.number) {
      text = tokens.NextSettingsToken();
      ++number;
    }
    if (!IsSingleLine(text)) {
      throw ECorruptPackage("settings token " + std::to_string(token.number) + " (the " + token.role +
                            ") holds a line break");
    }
  }
}

void ReadRemovableDriveFields(TPackageStream& package, TPackageHeader& header) {
  header.removableDriveMode = package.ReadByte();
  // In this mode the byte stands alone, and reading on would take the reserved bytes for drive
  // fields.
  if (header.removableDriveMode == rdmNormalOnly) return;
  header.driveMarkerRule = package.ReadByte();
  header.allDrivesOption = package.ReadByte() != 0;
  header.removableDriveFolder = package.ReadCompressedBlock();
}

TBackgroundSettings ReadBackgroundSettings(TPackageStream& package) {
  const std::string record = package.ReadCompressedBlock(TBackgroundSettings::kSize);
  // The decoder reads at fixed offsets up to the last of the 97 bytes, so a shorter block has to
  // be refused first.
  if (record.size() < TBackgroundSettings::kSize) throw ECorruptPackage("the background settings are incomplete");
  return DecodeBackgroundSettings(record);
}

}  // namespace

TPackageHeader ReadHeader(TPackageStream& package) {
  TPackageHeader header;
  header.messages = TMessageTable(package.ReadCompressedBlock());
  header.settings = TSettingsTokens(package.ReadCompressedBlock());
  // Passed by value, so the tokens read during the check are still there for the header's user.
  CheckLogLineTokens(header.settings);
  if (header.settings.FinalCharacter() != '\0') {
    // The blocks are read only to move the stream past them; their contents are dropped.
    for (int i = 0; i < kIgnoredBlocksAfterSettings; ++i) package.ReadCompressedBlock();
  }
  ReadRemovableDriveFields(package, header);
  package.ReadBytes(kReservedHeaderBytes);
  header.advancedOptions = package.ReadByte() != 0;
  header.windowGradient = package.ReadByte() != 0;
  // This font record is stored as 39 plain bytes, whereas the two background fonts come inside a
  // compressed block.
  header.windowFont = DecodeFontRecord(package.ReadBytes(TFontRecord::kSize));
  header.background = package.ReadByte() != 0;
  // Without the flag no block is stored, and backgroundSettings keeps its defaults.
  if (header.background) header.backgroundSettings = ReadBackgroundSettings(package);
  return header;
}

}  // namespace corvane
