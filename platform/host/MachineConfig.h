#pragma once
// The settings of a simulated machine, as machine.ini states them (docs/machine.md).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/IniFile.h"

namespace corvane::platform::host {

enum class DriveType { Fixed, Removable, Remote, CdRom, None };

// The drive that is the Linux root, as under Wine. Write-protected unless machine.ini opens it,
// so that nothing outside the machine folder changes.
inline constexpr char kLinuxRootDrive = 'Z';

struct DriveConfig {
  char letter = 'C';
  DriveType type = DriveType::Fixed;
  std::string label;
  std::optional<std::uint64_t> free;  // nothing: not limited
  std::optional<std::uint64_t> used;  // the bytes the drive's files held when free was stored
  std::string unc;                    // \\server\share of a remote drive
  bool writable = true;               // false: write-protected, nothing on it may change
  bool medium = true;                 // false: an empty card reader or floppy drive
};

// What a printer reports: its page in its own pixels, and a fixed text metric (every character
// as wide as every other) for a 10-point font, scaled by size ÷ 10 for other sizes.
struct PrinterConfig {
  std::string name;
  int pixelsPerInchX = 300;
  int pixelsPerInchY = 300;
  int pageWidth = 2480;  // A4
  int pageHeight = 3508;
  int offsetX = 75;
  int offsetY = 75;
  int charWidth = 25;
  int textHeight = 46;
  int externalLeading = 2;
};

struct ScreenConfig {
  int width = 1920;
  int height = 1080;
  int bits = 32;
};

struct MachineConfig {
  std::string version = "10.0";
  bool nt = true;
  std::string windowsDir = "C:\\Windows";
  std::string systemDir = "C:\\Windows\\System32";
  std::string tempDir;  // with its trailing backslash; empty when the system gives none
  std::string self;
  std::string user = "user";
  bool admin = true;
  bool farEast = false;
  std::map<char, DriveConfig> drives;  // by upper-case letter
  std::vector<PrinterConfig> printers;  // the first is the default
  ScreenConfig screen;
  std::vector<std::string> inUse;  // Windows paths

  std::uint32_t MajorVersion() const;
  // The drive of that upper-case letter may change; Z: only when its section says writable=1.
  bool DriveWritable(char letter) const;
};

// Reads the settings; keys that are missing take their defaults. A value that cannot be
// understood raises Exception naming the section and key.
MachineConfig ParseMachineConfig(const IniFile& ini);

// GetDriveType's value for a drive of the machine (or none: 1, no root directory).
std::uint32_t DriveTypeCode(const DriveConfig* drive);

// The section that describes a drive, "drive C".
std::string DriveSection(char letter);
// The section that describes a printer's page and text, "printer NAME".
std::string PrinterSection(const std::string& name);

}  // namespace corvane::platform::host
