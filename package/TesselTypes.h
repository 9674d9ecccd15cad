#pragma once
// The package's data model: the records read from its sections and those that decoding a
// folder's contents produces. Plain records with public fields; the readers fill them, later
// steps of a run change only the flags, the root destinations, the installed paths and what an
// earlier installation carried over.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "package/FileIndex.h"
#include "package/PackagedFiles.h"

namespace corvane {

// An entry of a list that keeps a text beside each object: what the wizard shows or looks up.
template <class T>
struct TListEntry {
  std::string text;
  T object;
};

// One folder of a component's folder tree.
struct TComponentFolder {
  // Subfolders in package order. Text: for a root's direct subfolders the expanded destination
  // (an absolute folder path); deeper, the plain folder name to append to the parent's path.
  std::vector<TListEntry<std::unique_ptr<TComponentFolder>>> subfolders;
  std::string sourceName;  // as stored: with its placeholder for a root's direct subfolders
  // The placeholder of a root's direct subfolder names a location other applications share;
  // deeper folders copy it from their parent.
  bool shared = false;
  std::string contents;  // the folder contents bytes (see FolderItems.h); empty when none
};

// Bits of a component record's flags byte.
enum TComponentFlag : std::uint8_t { cfSelected = 0x01, cfSelectable = 0x02 };

struct TComponentData {
  bool selectable = false;
  bool selected = false;
  bool required = false;         // another selected or required component depends on this one
  bool savedSelection = false;   // `selected` when the component screen opened
  bool installedBefore = false;  // the earlier installation had this component
  std::string name;
  std::string description;
  std::vector<std::uint8_t> dependencies;  // indices of the components this one requires
  TComponentFolder rootFolder;             // without a name
};

struct TFileTypeAction {
  bool carriedOver = false;  // known only from the earlier installation's log
  std::string verb;          // its case kept
  std::uint16_t programFile = kNoFileIndex;
  std::string parameters;
  bool savedState = false;  // the earlier log carried this verb
  std::string firstSavedLine;
  std::string savedText;
};

struct TFileType {
  bool associate = false;    // changed by the user and by the earlier installation
  bool carriedOver = false;  // known only from the earlier installation's log
  std::string description;
  std::string extension;  // with its leading dot
  std::uint16_t iconFile = kNoFileIndex;
  std::uint8_t iconIndex = 0;
  std::vector<TListEntry<TFileTypeAction>> verbs;  // text: the verb lower-cased
  bool savedState = false;                         // the earlier log carried this file type
  std::string firstSavedLine;
  std::string thirdSavedLine;
  std::string savedText;
};

// A prerequisite component.
struct T3rdParty {
  std::string name;
  std::string downloadAddress;
  std::string installerFileName;
  std::string installerParameters;
  std::string detectionKey;  // a full key path beginning with the root key's name
  std::string detectionValueName;
  std::string expectedValueData;
  std::string detectionFilePath;     // may begin with a placeholder
  std::int32_t installerOffset = 0;  // package offset of the stored installer; below 1: not stored
  std::int32_t installerSize = 0;
};

// Bits of TPrerequisites::dotNetVersions.
enum TDotNetVersion : std::uint8_t {
  dnv10 = 0x01,
  dnv11 = 0x02,
  dnv20 = 0x04,
  dnv30 = 0x08,
  dnv35 = 0x10,
};

struct TPrerequisites {
  std::uint8_t dotNetVersions = 0;  // accepted .NET Framework versions; 0: no requirement
  std::string dotNetInstallerName;  // looked for next to the package first
  std::string dotNetDownloadAddress;
  std::int32_t dotNetInstallerOffset = 0;  // below 1: not stored
  std::int32_t dotNetInstallerSize = 0;
  std::vector<TListEntry<T3rdParty>> thirdParties;  // text: the name
};

// Bits of TFinishOptions::flags.
enum TFinishFlag : std::uint8_t {
  ffRestartRequired = 0x01,  // the engine sets it too when a file is replaced at the next start
  ffOpenMenuFolder = 0x02,
  ffRunProgram = 0x04,
  ffWaitForUser = 0x80,
};

struct TFinishOptions {
  std::uint8_t flags = 0;
  std::uint16_t runFile = kNoFileIndex;  // only with ffRunProgram
  std::string runParameters;             // placeholders expanded when run
};

struct TUninstallCommand {
  std::uint16_t commandFile = 0;  // 0: none
  std::string parameters;
  bool shortcut = false;  // a shortcut to the uninstaller in the application menu
};

// Bits of TUpdateRule::flags.
enum TUpdateFlag : std::uint8_t {
  ufRemoveObsolete = 0x01,  // remove what the earlier installation installed and this one does not
  ufUpdateOnly = 0x02,      // install only over an earlier installation released on or after the minimum date
};

struct TUpdateRule {
  std::uint8_t flags = 0;
  std::uint16_t minimumDate = 0;            // days since 30 December 1899
  std::array<std::string, 3> refusalTexts;  // only with ufUpdateOnly; the second and third may be empty
};

// Everything the sections of a package hold.
struct TPackageSections {
  std::vector<TComponentData> components;  // the position is the component index
  TPackagedFiles files;
  bool anySelectableComponent = false;
  std::string registryScript;                    // see RegistryScript.h
  std::vector<TListEntry<TFileType>> fileTypes;  // text: the display line
  TPrerequisites prerequisites;
  TFinishOptions finishOptions;
  TUninstallCommand uninstallCommand;
  TUpdateRule updateRule;
};

// Overwrite rules of TCopyData.
enum TOverwriteRule : std::uint8_t { orAlways = 0, orOlder = 1, orNever = 2 };  // 3 is "never" too

// A file to install.
struct TCopyData {
  std::string targetPath;  // the folder's path, a backslash and the file's name
  std::uint16_t fileIndex = 0;
  bool shared = false;  // from the folder; the engine may set it
  std::uint8_t overwriteRule = orAlways;
  bool keptAtUninstall = false;
  bool registerFile = false;  // register as a type library or self-registering server after copying
};

// A shell link to create.
struct TShortcutData {
  std::uint16_t targetFile = 0;
  std::uint16_t iconFile = kNoFileIndex;
  // The folder's path, a backslash and the target's name with ".lnk" for its extension; the
  // engine names it after `shortcutName` when that is not empty.
  std::string linkPath;
  std::string shortcutName;
  std::string description;
  std::string arguments;  // placeholders are expanded when the link is written
  std::uint8_t iconIndex = 0;
};

// A ".url" web shortcut to write.
struct TURLData {
  std::string webAddress;
  std::string name;
  std::string filePath;  // the folder's path, a backslash, the name and ".url"
  std::uint16_t iconFile = kNoFileIndex;
  std::uint8_t iconIndex = 0;
};

}  // namespace corvane
