#include "uninstall/FileTypeRestore.h"

#include "engine/RegistryKey.h"
#include "uninstall/LogLineCheck.h"
#include "uninstall/RegistryCleanup.h"

namespace corvane {
namespace {

// Class names and extensions as the engine reads them, into a 256-byte buffer.
constexpr std::size_t kNameBuffer = 256;

bool IsKeyName(const std::string& name) {
  return !name.empty() && IsUsableLogLine(name) && name.find('\\') == std::string::npos;
}

std::optional<std::string> DefaultText(const TRegistryPath& key) {
  return TRegistryKey::OpenForReading(key.root, key.subKey).ReadText("", kNameBuffer);
}

// The key's default value back to `before` ("" for none), when it still holds `written`.
void RestoreDefault(const TRegistryPath& key, const std::string& before, const std::string& written) {
  if (before == written || !IsUsableLogLine(before) || DefaultText(key) != written) return;
  if (before.empty()) {
    RemoveRegistryValue(key, "");
  } else {
    TRegistryKey::Open(key.root, key.subKey).SetString("", before);
  }
  RemoveEmptyKeys(key);
}

bool KeyExists(const TRegistryPath& key) { return TRegistryKey::OpenForReading(key.root, key.subKey).IsOpen(); }

// The extension's key once its class has gone: removed when its default value named that class
// and it holds nothing else.
void RemoveExtensionOfRemovedClass(const TRegistryPath& extension, const std::string& className) {
  if (DefaultText(extension) == className && HoldsOnlyDefaultValue(extension)) RemoveKeyTree(extension);
}

}  // namespace

void RestoreFileType(const TLoggedFileType& record) {
  if (!IsKeyName(record.extension)) return;
  const TRegistryPath extension{platform::hkeyClassesRoot, record.extension};
  const std::optional<std::string> className = DefaultText(extension);
  if (!className || !IsKeyName(*className)) return;
  const TRegistryPath classKey{platform::hkeyClassesRoot, *className};
  RestoreDefault(classKey, record.lines[0], record.lines[1]);
  RestoreDefault({classKey.root, *className + "\\DefaultIcon"}, record.lines[2], record.lines[3]);
  for (const TLoggedVerb& verb : record.verbs) {
    if (!IsKeyName(verb.verb)) continue;
    RestoreDefault({classKey.root, *className + "\\shell\\" + verb.verb + "\\command"}, verb.commandBefore,
                   verb.commandWritten);
  }
  if (!KeyExists(classKey)) RemoveExtensionOfRemovedClass(extension, *className);
}

}  // namespace corvane
