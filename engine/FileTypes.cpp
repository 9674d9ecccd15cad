#include "engine/FileTypes.h"

#include <algorithm>
#include <optional>

#include "engine/RegistryKey.h"
#include "package/FileTypeRules.h"

namespace corvane {
namespace {

constexpr std::size_t kFileTypesCaption = 43;
// Default values are read into a buffer of 256 bytes: a text of 256 characters or more does not
// fit and reads as none.
constexpr std::size_t kDefaultValueBuffer = 256;

// The installed path of a file of this run; nothing for no file or a file that is not installed.
std::optional<std::string> InstalledPath(const TPackagedFiles& files, std::uint16_t index) {
  if (index == kNoFileIndex) return std::nullopt;
  const std::string& path = files.At(index).installedPath;
  return path.empty() ? std::nullopt : std::optional(path);
}

std::optional<std::string> InstalledProgram(const TPackagedFiles& files, const TFileTypeAction& verb) {
  return verb.carriedOver ? std::nullopt : InstalledPath(files, verb.programFile);
}

// A key's default value as a log line keeps it. A value with a line break is logged as empty: it
// would split the line, and the uninstaller would read the lines after it as other records.
std::string SettingBefore(const TRegistryKey& key) {
  const auto text = key.ReadText("", kDefaultValueBuffer);
  return text && text->find_first_of("\r\n") == std::string::npos ? *text : std::string();
}

// The class that the extension's key names, or "<extension without its dot>file" entered there
// when it names none. A name that is not a single key name would lead the writes to some other
// key, so it counts as none. Nothing when the extension's key cannot take the new name.
std::optional<std::string> ClassNameFor(const std::string& extension) {
  if (const auto named = TRegistryKey::Open(platform::hkeyClassesRoot, extension).ReadText("", kDefaultValueBuffer);
      named && IsKeyName(*named))
    return *named;
  const std::string className = extension.substr(1) + "file";
  if (!TRegistryKey::Create(platform::hkeyClassesRoot, extension).SetString("", className)) return std::nullopt;
  return className;
}

void WriteDescription(TInstallLog& log, const TRegistryKey& classKey, const TFileType& fileType) {
  log.WriteLine(fileType.extension);
  log.WriteLine(fileType.savedState ? fileType.firstSavedLine : SettingBefore(classKey));
  classKey.SetString("", fileType.description);
  log.WriteLine(fileType.description);
}

void WriteIcon(TInstallLog& log, const TPackagedFiles& files, const TRegistryKey& classKey, const TFileType& fileType) {
  const std::optional<std::string> iconFile = InstalledPath(files, fileType.iconFile);
  if (!iconFile) {
    const std::string& saved = fileType.savedState ? fileType.thirdSavedLine : std::string();
    log.WriteLine(saved);
    log.WriteLine(saved);
    return;
  }
  const std::string setting = *iconFile + "," + std::to_string(fileType.iconIndex);
  const TRegistryKey iconKey = TRegistryKey::Create(classKey.Handle(), "DefaultIcon");
  log.WriteLine(fileType.savedState ? fileType.thirdSavedLine : SettingBefore(iconKey));
  log.WriteLine(setting);
  iconKey.SetString("", setting);
}

// Writes the verb's command when its program is installed and its key can be made.
bool WriteCommand(TInstallLog& log, const TPackagedFiles& files, const TRegistryKey& classKey,
                  const TFileTypeAction& verb) {
  const std::optional<std::string> program = InstalledProgram(files, verb);
  if (!program) return false;
  const TRegistryKey commandKey = TRegistryKey::Create(classKey.Handle(), "shell\\" + verb.verb + "\\command");
  if (!commandKey.IsOpen()) return false;
  log.WriteLine(verb.verb);
  log.WriteLine(verb.savedState ? verb.firstSavedLine : SettingBefore(commandKey));
  const std::string command = "\"" + *program + "\" " + verb.parameters;
  commandKey.SetString("", command);
  log.WriteLine(command);
  return true;
}

void WriteVerbs(TInstallLog& log, const TPackagedFiles& files, const TRegistryKey& classKey, const TFileType& fileType) {
  for (const auto& entry : fileType.verbs) {
    const TFileTypeAction& verb = entry.object;
    if (!WriteCommand(log, files, classKey, verb) && verb.savedState) log.WriteLine(verb.savedText);
  }
}

// Returns false when the file type is passed over without a step of the gauge.
bool Associate(TInstallationContext& context, const TFileType& fileType) {
  const TPackagedFiles& files = context.sections.files;
  const bool usable = std::ranges::any_of(fileType.verbs, [&files](const auto& entry) {
    return InstalledProgram(files, entry.object).has_value();
  });
  if (!usable) return true;
  const std::optional<std::string> className = ClassNameFor(fileType.extension);
  if (!className) return false;
  const TRegistryKey classKey = TRegistryKey::Create(platform::hkeyClassesRoot, *className);
  if (!classKey.IsOpen()) return true;
  WriteDescription(context.log, classKey, fileType);
  WriteIcon(context.log, files, classKey, fileType);
  WriteVerbs(context.log, files, classKey, fileType);
  context.log.WriteLine("%");
  return true;
}

void WriteSavedRecord(TInstallLog& log, const TFileType& fileType) {
  log.WriteLine(fileType.savedText);
  for (const auto& entry : fileType.verbs) {
    if (entry.object.savedState) log.WriteLine(entry.object.savedText);
  }
  log.WriteLine("%");
}

// Returns false when the file type is passed over without a step of the gauge.
bool RegisterFileType(TInstallationContext& context, const TFileType& fileType) {
  if (fileType.carriedOver || (fileType.savedState && !fileType.associate)) {
    WriteSavedRecord(context.log, fileType);
    return true;
  }
  return !fileType.associate || Associate(context, fileType);
}

}  // namespace

void RegisterFileTypes(TInstallationContext& context) {
  const auto& fileTypes = context.sections.fileTypes;
  if (!fileTypes.empty()) {
    TProgressLine& progressLine = context.progress.AddProgressLine(context.messages.Message(kFileTypesCaption));
    progressLine.SetMaximum(static_cast<std::int64_t>(fileTypes.size()));
    for (std::size_t i = 0; i < fileTypes.size(); ++i) {
      if (!RegisterFileType(context, fileTypes[i].object)) continue;
      progressLine.SetPosition(static_cast<std::int64_t>(i + 1));
      context.progress.ProcessMessages();
    }
  }
  context.log.WriteSectionEnd();
}

}  // namespace corvane
