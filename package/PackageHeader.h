#pragma once
// The package header: message table, settings string and the fields that switch wizard features.

#include <cstddef>
#include <cstdint>
#include <string>

#include "package/HeaderRecords.h"
#include "package/MessageTable.h"
#include "package/PackageStream.h"
#include "package/SettingsTokens.h"

namespace corvane {

// Blocks after a settings string whose final character is not 0; consumed, not interpreted.
inline constexpr int kIgnoredBlocksAfterSettings = 3;
// Consumed and not interpreted, after the removable-drive fields.
inline constexpr std::size_t kReservedHeaderBytes = 68;

// Values of removableDriveMode.
enum TRemovableDriveMode : std::uint8_t { rdmNormalOnly = 0, rdmNormalOrRemovable = 1, rdmRemovableOnly = 2 };

struct TPackageHeader {
  TMessageTable messages;
  TSettingsTokens settings;
  std::uint8_t removableDriveMode = rdmNormalOnly;
  // The rest of the removable-drive fields are present only when the mode is not 0.
  std::uint8_t driveMarkerRule = 0;  // 0 never, 1 unless the drive is removable, 2 always
  bool allDrivesOption = false;
  std::string removableDriveFolder;
  bool advancedOptions = false;
  bool windowGradient = false;
  TFontRecord windowFont;
  bool background = false;
  TBackgroundSettings backgroundSettings;  // only when `background`
};

// Reads the header at the sequential position right after the volume size; the package is then
// positioned at the first support file's block. A settings token that the installation log keeps
// on a line of its own (company, product, version, the three folder paths) holding a carriage
// return or line feed raises ECorruptPackage.
TPackageHeader ReadHeader(TPackageStream& package);

}  // namespace corvane
