#pragma once
// What a package holds, as the writer takes it. Texts are already in the package's single-byte
// code page; files are referred to by their packaged names; sources are host paths. The manifest
// loader fills one of these, and so can a test that wants a package built in C++.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "package/PackageHeader.h"
#include "package/TesselTypes.h"
#include "tools/pack/EmbeddedData.h"
#include "tools/pack/MessageTable.h"

namespace corvane {

// The bytes of a packaged file: a host file, or bytes built into the writer.
using ContentSource = std::variant<std::filesystem::path, std::string_view>;

// A version as a version resource holds it: most significant half = first and second numbers.
// A least significant half of TFileVersion::kNoVersionMarker would read as "no version".
struct FileVersion {
  std::uint32_t mostSignificant = 0;
  std::uint32_t leastSignificant = 0;
};

struct PackagedFile {
  std::string name;  // the packaged name: a single file name
  ContentSource source;
  std::uint32_t dosDateTime = 0;  // local time, date in the high 16 bits
  std::optional<FileVersion> version;
};

enum class OverwriteRule : std::uint8_t { Always = orAlways, Older = orOlder, Never = orNever };

struct FileItem {
  std::string file;  // packaged name
  OverwriteRule overwrite = OverwriteRule::Always;
  bool keepAtUninstall = false;
  bool registerServer = false;
};

struct ShortcutItem {
  std::string target;  // packaged name
  std::string name;    // empty: named after the target file
  std::string description;
  std::string arguments;
  std::uint8_t iconIndex = 0;  // 0 to 15
  std::string iconFile;        // packaged name; empty for none
};

struct WebShortcutItem {
  std::string address;
  std::string name;
  std::uint8_t iconIndex = 0;  // 0 to 15
  std::string iconFile;        // packaged name; empty for none
};

struct FolderSpec {
  std::string name;  // first level: begins with a placeholder; deeper: a plain folder name
  std::vector<FolderSpec> folders;
  std::vector<FileItem> files;
  std::vector<ShortcutItem> shortcuts;
  std::vector<WebShortcutItem> webShortcuts;
};

struct ComponentSpec {
  std::string name;
  std::string description;
  bool selected = true;
  bool selectable = true;
  std::vector<std::string> dependencies;  // component names
  std::vector<FolderSpec> folders;
};

struct RegistryValue {
  enum class Kind { Text, Dword, Binary, RecordOnly };
  std::string name;  // "(Default)" names the key's default value
  Kind kind = Kind::Text;
  std::string text;
  std::uint32_t dword = 0;
  std::string binary;
};

struct RegistryKey {
  std::string name;
  bool recordKey = false;  // the uninstaller removes the whole key
  std::vector<RegistryValue> values;
  std::vector<RegistryKey> keys;
};

struct RegistryRoot {
  std::string name;  // HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE or HKEY_CLASSES_ROOT
  std::vector<RegistryKey> keys;
};

struct FileTypeVerb {
  std::string verb;
  std::string program;  // packaged name; empty for none
  std::string parameters;
};

struct FileTypeSpec {
  bool associate = true;
  std::string description;
  std::string extension;  // with its leading dot
  std::string iconFile;   // packaged name; empty for none
  std::uint8_t iconIndex = 0;
  std::vector<FileTypeVerb> verbs;
};

struct DotNetRequirement {
  std::uint8_t versions = 0;  // TDotNetVersion bits; 0: no requirement
  std::string installerName;
  std::string downloadAddress;
  std::optional<std::filesystem::path> installer;  // stored in the package when set
};

struct PrerequisiteComponent {
  std::string name;
  std::string downloadAddress;
  std::string installerName;
  std::string parameters;
  std::string registryKey;
  std::string valueName;
  std::string expectedData;
  std::string detectionFile;
  std::optional<std::filesystem::path> installer;
};

struct FinishOptions {
  bool restart = false;
  bool openMenuFolder = false;
  bool wait = true;
  std::string runProgram;  // packaged name; empty: run nothing
  std::string runParameters;
};

struct UninstallCommand {
  std::string program;  // packaged name; empty for none
  std::string parameters;
  bool shortcut = false;
};

struct UpdateRule {
  bool removeObsolete = false;
  bool updateOnly = false;
  std::uint16_t minimumDate = 0;  // days since 1899-12-30
  std::array<std::string, 3> refusal;
};

struct FontRecord {
  std::string name = "Tahoma";
  std::uint32_t color = 0x80000008;  // the system's window text colour
  std::uint8_t size = 8;
  std::uint8_t style = 0;    // bit 0 bold, 1 italic, 2 underline, 3 strike-out
  std::uint8_t charset = 1;  // DEFAULT_CHARSET
};

struct RemovableDriveOptions {
  std::uint8_t mode = rdmNormalOnly;  // a TRemovableDriveMode
  std::uint8_t markerRule = 0;        // 0 never, 1 when not removable, 2 always
  bool allDrives = false;
  std::string folder;
};

struct BackgroundOptions {
  std::uint32_t topColor = 0x00800000;  // 0x00BBGGRR
  std::uint32_t bottomColor = 0x00000000;
  std::uint32_t topShadowColor = 0x00000000;
  std::uint32_t bottomShadowColor = 0x00000000;
  bool imageTransparent = false;
  bool topShadow = false;
  bool bottomShadow = false;
  FontRecord topFont;
  FontRecord bottomFont;
  std::optional<PackagedFile> image;
  std::string topText;
  std::string bottomText;
};

struct ProductInfo {
  std::string company;
  std::string companyAddress;
  std::string name;
  std::string productAddress;
  std::string version;
  std::int32_t releaseDate = 0;  // days since 1899-12-30
  std::string extraLine;
};

struct SupportFiles {
  std::optional<PackagedFile> icon;
  std::optional<PackagedFile> readme;
  std::optional<PackagedFile> licence;
  std::optional<PackagedFile> supportDll;
};

// Defaults of the special folders %APPFOLDER%, %APPCOMMONFOLDER% and %APPMENU%; empty: none.
struct SpecialFolderDefaults {
  std::string app;
  std::string appCommon;
  std::string appMenu;
};

// The character after the last settings token; when it is not 0, three uninterpreted blocks follow.
struct SettingsTail {
  std::uint8_t finalCharacter = 0;
  std::array<std::string, kIgnoredBlocksAfterSettings> extraBlocks;
};

// The first stage of a package that Windows can start: the launcher program and the runtime it
// places and starts (both 32-bit Windows programs).
struct FirstStageSpec {
  std::filesystem::path launcher;
  std::filesystem::path runtime;
};

inline constexpr std::string_view kClassicUninstallerName = "UnTessel.exe";
inline constexpr std::string_view kVistaUninstallerName = "UnTesselV.exe";
// The time given to the sample uninstallers: 2024-01-01 00:00.
inline constexpr std::uint32_t kSampleUninstallerTime = 0x58210000;

struct PackageSpec {
  ProductInfo product;
  SupportFiles support;
  SpecialFolderDefaults folders;
  RemovableDriveOptions removableDrive;
  bool advancedOptions = false;
  bool windowGradient = false;
  FontRecord windowFont;
  std::optional<BackgroundOptions> background;
  SettingsTail settingsTail;
  std::vector<std::string> messages = BuiltInMessages();  // index = message number
  std::vector<ComponentSpec> components;
  std::vector<PackagedFile> files;  // the packaged names after the support files, in index order
  std::vector<RegistryRoot> registry;
  std::vector<FileTypeSpec> fileTypes;
  DotNetRequirement dotNet;
  std::vector<PrerequisiteComponent> prerequisites;
  FinishOptions finish;
  UninstallCommand uninstall;
  UpdateRule update;
  // Packaged as UnTessel.exe and UnTesselV.exe, the last two files, whatever their names here.
  PackagedFile classicUninstaller{std::string(kClassicUninstallerName), SampleClassicUninstaller(),
                                  kSampleUninstallerTime, std::nullopt};
  PackagedFile vistaUninstaller{std::string(kVistaUninstallerName), SampleVistaUninstaller(),
                                kSampleUninstallerTime, std::nullopt};
  std::uint32_t volumeSize = 0;     // 0: one file
  std::optional<FirstStageSpec> firstStage;  // none: a first stage that is no program
};

}  // namespace corvane
