/*
 * Carries out one registry line of the log, and takes out a product's own registration. Both check
 * their text for control characters before the registry is touched, and both end by clearing the
 * keys left empty.
 */
#include "uninstall/RegistryEntryRemoval.h"

#include "engine/UninstallRegistration.h"
#include "platform/Text.h"
#include "previous/InstallerKey.h"
#include "uninstall/LogLineCheck.h"

namespace corvane {
namespace {

constexpr const char* kWholeKey = "*";
constexpr const char* kDefaultValue = "(Default)";

}  // namespace

TRemoval RemoveLoggedRegistryEntry(const std::string& entry) {
  // Split at the first tab; a further tab lands in the name, where IsUsableLogLine refuses it as a
  // control character.
  const std::size_t tab = entry.find('\t');
  if (tab == std::string::npos) return TRemoval::Missing;
  const std::string keyPath = entry.substr(0, tab);
  std::string name = entry.substr(tab + 1);
  if (!IsUsableLogLine(keyPath) || !IsUsableLogLine(name)) return TRemoval::Missing;
  const std::optional<TRegistryPath> key = ParseKeyPath(keyPath);
  if (!key) return TRemoval::Missing;
  if (name == kWholeKey) {
    const TRemoval removal = RemoveKeyTree(*key);
    // The key itself has been dealt with, so the search for empty keys starts one level up.
    RemoveEmptyKeys(ParentOf(*key));
    return removal;
  }
  if (platform::AnsiCompareText(name, kDefaultValue) == 0) name.clear();
  const TRemoval removal = RemoveRegistryValue(*key, name);
  RemoveEmptyKeys(*key);
  return removal;
}

void RemoveRegistration(const std::string& productName) {
  // An empty name would stand for the default value of the installer's key below, and a backslash
  // would turn the name into a path of several keys.
  if (productName.empty() || !IsUsableLogLine(productName) || productName.find('\\') != std::string::npos) return;
  RemoveKeyTree({platform::hkeyLocalMachine, UninstallKeyOf(productName)});
  const TRegistryPath logPaths{platform::hkeyLocalMachine, kInstallerKey};
  RemoveRegistryValue(logPaths, productName);
  // The installer's key is shared by the products, so it goes only once no value or subkey is left
  // in it.
  RemoveEmptyKeys(logPaths);
}

}  // namespace corvane
