/*
 * Turns the sections of machine.ini into a MachineConfig and answers small questions about the
 * result. ParseMachineConfig reads the system keys in a fixed order, since later defaults are
 * built from earlier results, then the drives, printers, screen and files in use. The helpers give
 * a missing key its default, and those that expect a number, a flag or a fixed word hand other
 * text to Invalid, which throws, so a caller gets a complete configuration or none.
 */
#include "platform/host/MachineConfig.h"

#include <charconv>

#include "platform/Errors.h"
#include "platform/host/CaseFold.h"

namespace corvane::platform::host {

namespace {

[[noreturn]] void Invalid(const std::string& section, const std::string& key, const std::string& value,
                          const std::string& expected) {
  throw Exception("machine.ini: [" + section + "] " + key + "=" + value + ": expected " + expected);
}

template <class Number>
Number ParseNumber(const IniFile& ini, const std::string& section, const std::string& key, Number fallback) {
  const auto text = ini.Get(section, key);
  if (!text) return fallback;
  Number value{};
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text has to be the number: "300dpi" stops at the "d" and is refused, as are an empty
  // text and a value too large for Number. An unsigned Number refuses a minus sign too.
  if (error != std::errc() || end != text->data() + text->size()) Invalid(section, key, *text, "a number");
  return value;
}

bool ParseFlag(const IniFile& ini, const std::string& section, const std::string& key, bool fallback) {
  const auto text = ini.Get(section, key);
  if (!text) return fallback;
  if (*text != "0" && *text != "1") Invalid(section, key, *text, "0 or 1");
  return *text == "1";
}

std::string ParseText(const IniFile& ini, const std::string& section, const std::string& key,
                      const std::string& fallback) {
  // Only a key that Get does not find takes the fallback; an empty value that it returns is kept.
  return ini.Get(section, key).value_or(fallback);
}

std::string WithTrailingBackslash(std::string path) {
  // An empty path stays empty, because an empty tempDir means that the system gives none;
  // "C:\Temp" becomes "C:\Temp\".
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

bool ParsePlatformIsNt(const IniFile& ini) {
  const std::string text = ParseText(ini, "system", "platform", "nt");
  if (EqualsIgnoringCase(text, "nt")) return true;
  if (EqualsIgnoringCase(text, "9x")) return false;
  Invalid("system", "platform", text, "nt or 9x");
}

DriveType ParseDriveType(const IniFile& ini, const std::string& section) {
  // Not a static map: the machine parses machine.ini again while static objects are destroyed.
  constexpr std::pair<const char*, DriveType> names[] = {{"FIXED", DriveType::Fixed},
                                                         {"REMOVABLE", DriveType::Removable},
                                                         {"REMOTE", DriveType::Remote},
                                                         {"CDROM", DriveType::CdRom},
                                                         {"NONE", DriveType::None}};
  // The text is folded to upper case before the comparison, so a name added to the table must be
  // in upper case, and its type needs a code in DriveTypeCode.
  const std::string text = ParseText(ini, section, "type", "fixed");
  for (const auto& [name, type] : names)
    if (AnsiUpperCase(text) == name) return type;
  Invalid(section, "type", text, "fixed, removable, remote, cdrom or none");
}

// "drive C" names drive C:; other sections are not drives.
std::optional<char> DriveLetterOfSection(const std::string& section) {
  // The length is checked first, so that section[6] exists and "drive CD" is not taken for drive
  // C:.
  if (section.size() != 7 || !EqualsIgnoringCase(section.substr(0, 6), "drive ")) return std::nullopt;
  const char letter = UpperDriveLetter(section[6]);
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  return letter;
}

DriveConfig ParseDrive(const IniFile& ini, const std::string& section, char letter) {
  DriveConfig drive;
  drive.letter = letter;
  drive.type = ParseDriveType(ini, section);
  drive.label = ParseText(ini, section, "label", "");
  // The key is looked up before parsing because absent and zero differ: without "free" the drive
  // is unlimited, while "free=0" makes it full. The fallback 0 is therefore never used.
  for (auto [key, value] : {std::pair{"free", &drive.free}, std::pair{"used", &drive.used}})
    if (ini.Get(section, key)) *value = ParseNumber<std::uint64_t>(ini, section, key, 0);
  drive.unc = ParseText(ini, section, "unc", "");
  drive.writable = ParseFlag(ini, section, "writable", letter != kLinuxRootDrive);
  drive.medium = ParseFlag(ini, section, "medium", true);
  return drive;
}

std::map<char, DriveConfig> ParseDrives(const IniFile& ini) {
  std::map<char, DriveConfig> drives;
  for (const auto& section : ini.SectionNames())
    if (auto letter = DriveLetterOfSection(section)) drives[*letter] = ParseDrive(ini, section, *letter);
  // The default C: appears only when no section names a drive; a file with just "drive D" gives a
  // machine without C:.
  if (drives.empty()) drives['C'] = DriveConfig{};
  return drives;
}

// A printer without a section of its own reports the defaults.
std::vector<PrinterConfig> ParsePrinters(const IniFile& ini) {
  std::vector<PrinterConfig> printers;
  for (const std::string& name : ini.Lines("printers")) {
    PrinterConfig printer;
    printer.name = name;
    const std::string section = PrinterSection(name);
    // Each field's built-in value is its own fallback, so a section that sets only page_width
    // keeps the other eight defaults.
    for (auto [key, value] : {std::pair{"pixels_per_inch_x", &printer.pixelsPerInchX},
                              std::pair{"pixels_per_inch_y", &printer.pixelsPerInchY},
                              std::pair{"page_width", &printer.pageWidth},
                              std::pair{"page_height", &printer.pageHeight},
                              std::pair{"offset_x", &printer.offsetX},
                              std::pair{"offset_y", &printer.offsetY},
                              std::pair{"char_width", &printer.charWidth},
                              std::pair{"text_height", &printer.textHeight},
                              std::pair{"external_leading", &printer.externalLeading}})
      *value = ParseNumber(ini, section, key, *value);
    printers.push_back(std::move(printer));
  }
  return printers;
}

}  // namespace

std::uint32_t MachineConfig::MajorVersion() const {
  std::uint32_t major = 0;
  const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), major);
  // Parsing may stop at the end or at a dot, so "10" and "10.0" both give 10 while "10x" is
  // refused. What follows the dot is not checked.
  if (error != std::errc() || (end != version.data() + version.size() && *end != '.'))
    Invalid("system", "version", version, "a version such as 10.0");
  return major;
}

MachineConfig ParseMachineConfig(const IniFile& ini) {
  MachineConfig config;
  config.version = ParseText(ini, "system", "version", config.version);
  // Called only for its check, so that a bad version fails while the settings are read and not at
  // some later use.
  config.MajorVersion();
  config.nt = ParsePlatformIsNt(ini);
  config.windowsDir = ParseText(ini, "system", "windows_dir", config.windowsDir);
  // Needs windowsDir and nt from the lines above: with platform=9x and windows_dir=C:\WIN the
  // default is C:\WIN\System.
  config.systemDir =
      ParseText(ini, "system", "system_dir", config.windowsDir + (config.nt ? "\\System32" : "\\System"));
  config.user = ParseText(ini, "system", "user", config.user);
  config.tempDir = WithTrailingBackslash(
      ParseText(ini, "system", "temp_dir", "C:\\Users\\" + config.user + "\\AppData\\Local\\Temp\\"));
  // The join relies on the backslash that tempDir already ends in; with an empty tempDir the
  // default is C:\CorvaneSetup.exe.
  config.self = ParseText(ini, "system", "self",
                          (config.tempDir.empty() ? std::string("C:\\") : config.tempDir) + "CorvaneSetup.exe");
  config.admin = ParseFlag(ini, "system", "admin", config.admin);
  config.farEast = ParseFlag(ini, "system", "far_east", config.farEast);
  config.drives = ParseDrives(ini);
  config.printers = ParsePrinters(ini);
  config.screen.width = ParseNumber(ini, "screen", "width", config.screen.width);
  config.screen.height = ParseNumber(ini, "screen", "height", config.screen.height);
  config.screen.bits = ParseNumber(ini, "screen", "bits", config.screen.bits);
  config.inUse = ini.Lines("in-use");
  return config;
}

std::uint32_t DriveTypeCode(const DriveConfig* drive) {
  switch (drive ? drive->type : DriveType::None) {
    case DriveType::Removable: return 2;
    case DriveType::Fixed: return 3;
    case DriveType::Remote: return 4;
    case DriveType::CdRom: return 5;
    // Leaves the switch to share the 1 that a null drive gets.
    case DriveType::None: break;
  }
  return 1;
}

std::string DriveSection(char letter) { return std::string("drive ") + letter; }

std::string PrinterSection(const std::string& name) { return "printer " + name; }

bool MachineConfig::DriveWritable(char letter) const {
  const auto drive = drives.find(letter);
  // The letter must be in upper case, as the map keys and kLinuxRootDrive are. A drive without a
  // section follows the same default as ParseDrive: writable unless it is Z:.
  return drive != drives.end() ? drive->second.writable : letter != kLinuxRootDrive;
}

}  // namespace corvane::platform::host
