/*
 * Parses logged key paths into a root and a subkey, and removes values, whole key trees and keys
 * left empty. Both ways of removing a key ask IsSystemKey first and read the key's contents
 * through ReadKeyContents, which also reports why a key could not be opened. Nothing is kept
 * between calls: each one opens the key it needs by its path and closes it again.
 */
#include "uninstall/RegistryCleanup.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/SystemErrors.h"
#include "platform/Text.h"

namespace corvane {
namespace {

struct TRootName {
  const char* name;
  platform::RegKey key;
};

constexpr std::array<TRootName, 3> kRoots = {{{"HKEY_LOCAL_MACHINE", platform::hkeyLocalMachine},
                                              {"HKEY_CURRENT_USER", platform::hkeyCurrentUser},
                                              {"HKEY_CLASSES_ROOT", platform::hkeyClassesRoot}}};

constexpr const char* kClasses = "Software\\Classes";

// Below HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER; the classes root counts as Software\Classes.
constexpr std::array<const char*, 20> kSystemKeys = {
    "Software\\Classes",
    "Software\\Classes\\CLSID",
    "Software\\Classes\\Interface",
    "Software\\Classes\\TypeLib",
    "Software\\Classes\\AppID",
    "Software\\Microsoft",
    "Software\\Microsoft\\Windows",
    "Software\\Microsoft\\Windows\\CurrentVersion",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs",
    "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
    "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
    "Software\\Microsoft\\Windows NT",
    "Software\\Microsoft\\Windows NT\\CurrentVersion",
    "SYSTEM\\CurrentControlSet",
    "SYSTEM\\CurrentControlSet\\Control",
};

bool SameText(const std::string& a, const std::string& b) { return platform::AnsiCompareText(a, b) == 0; }

// A key or value that was not there is Missing rather than Failed, so callers can tell what was
// already gone from what would not go.
TRemoval RemovalOf(std::uint32_t result) {
  if (result == platform::errSuccess) return TRemoval::Removed;
  return result == platform::errFileNotFound ? TRemoval::Missing : TRemoval::Failed;
}

// The names of the key's subkeys and values; nothing when it cannot be opened.
struct TKeyContents {
  std::vector<std::string> subKeys;
  std::vector<std::string> values;
  bool Empty() const { return subKeys.empty() && values.empty(); }
};

// `error` is set on every call, because callers treat a key that does not exist differently from
// one that cannot be opened.
std::optional<TKeyContents> ReadKeyContents(const TRegistryPath& key, std::uint32_t& error) {
  platform::RegKey handle = 0;
  error = platform::RegOpen(key.root, key.subKey, platform::keyRead, handle);
  if (error != platform::errSuccess) return std::nullopt;
  TKeyContents contents;
  std::string name;
  // All names are gathered and the handle is closed before a caller deletes anything: deleting
  // subkeys during the enumeration would shift the indexes and skip some.
  for (std::uint32_t i = 0; platform::RegEnumSubKey(handle, i, name) == platform::errSuccess; ++i)
    contents.subKeys.push_back(name);
  for (std::uint32_t i = 0; platform::RegEnumValueName(handle, i, name) == platform::errSuccess; ++i)
    contents.values.push_back(name);
  platform::RegClose(handle);
  return contents;
}

}  // namespace

std::optional<TRegistryPath> ParseKeyPath(const std::string& path) {
  const std::size_t slash = path.find('\\');
  if (slash == std::string::npos) return std::nullopt;
  // The root's name is what stands before the first backslash: "hkey_current_user\Software\X"
  // gives the current user's root and "Software\X".
  const auto root = std::find_if(kRoots.begin(), kRoots.end(),
                                 [&](const TRootName& r) { return SameText(path.substr(0, slash), r.name); });
  const std::string subKey = path.substr(slash + 1);
  // A path that ends right after its root, such as "HKEY_CURRENT_USER\", is refused, so no caller
  // gets a root itself as a key to remove.
  if (root == kRoots.end() || subKey.empty() || subKey.back() == '\\' || subKey.find("\\\\") != std::string::npos)
    return std::nullopt;
  return TRegistryPath{root->key, subKey};
}

TRegistryPath ParentOf(const TRegistryPath& key) {
  // "Software\X\Y" gives "Software\X", and "Software" gives the empty subKey.
  const std::size_t slash = key.subKey.rfind('\\');
  return {key.root, slash == std::string::npos ? "" : key.subKey.substr(0, slash)};
}

bool IsSystemKey(const TRegistryPath& key) {
  // The classes root is rewritten so that one list serves both spellings: "CLSID" there is tested
  // as "Software\Classes\CLSID".
  const std::string path = key.root == platform::hkeyClassesRoot ? std::string(kClasses) + "\\" + key.subKey : key.subKey;
  // Without a backslash it is a first-level key such as Software. Paths in the classes root always
  // have the prefix's backslash, so an extension's key there is not caught by this.
  if (path.find('\\') == std::string::npos) return true;
  // Only the whole path counts: "Software\Microsoft\Windows\CurrentVersion\Run" is a system key,
  // but a product's key below it is not.
  return std::any_of(kSystemKeys.begin(), kSystemKeys.end(), [&](const char* system) { return SameText(path, system); });
}

bool HoldsOnlyDefaultValue(const TRegistryPath& key) {
  std::uint32_t error = 0;
  const std::optional<TKeyContents> contents = ReadKeyContents(key, error);
  // The default value is listed under the empty name, so exactly one empty name must be there; a
  // key with no values at all gives false too.
  return contents && contents->subKeys.empty() && contents->values == std::vector<std::string>{""};
}

TRemoval RemoveKeyTree(const TRegistryPath& key) {
  // The recursion below comes through here as well, so a system key is also spared when it lies
  // somewhere under the key being removed.
  if (IsSystemKey(key)) return TRemoval::Failed;
  std::uint32_t error = 0;
  const std::optional<TKeyContents> contents = ReadKeyContents(key, error);
  if (!contents) return RemovalOf(error);
  // Subkeys go first, since Windows NT does not delete a key that still has some. Their results
  // are not looked at; the removal of the key itself decides what is returned.
  for (const std::string& subKey : contents->subKeys) RemoveKeyTree({key.root, key.subKey + "\\" + subKey});
  return RemovalOf(platform::RegRemoveKey(key.root, key.subKey));
}

TRemoval RemoveRegistryValue(const TRegistryPath& key, const std::string& name) {
  platform::RegKey handle = 0;
  const std::uint32_t opened = platform::RegOpen(key.root, key.subKey, platform::keySetValue, handle);
  if (opened != platform::errSuccess) return RemovalOf(opened);
  const std::uint32_t removed = platform::RegRemoveValue(handle, name);
  platform::RegClose(handle);
  return RemovalOf(removed);
}

void RemoveEmptyKeys(const TRegistryPath& key) {
  // With X and Y otherwise empty, "Software\X\Y" loses Y, then X, and stops at Software. The test
  // for an empty subKey ends the climb in the classes root, where the parent of ".abc" is "" and
  // IsSystemKey would see "Software\Classes\", which its list does not hold.
  for (TRegistryPath current = key; !current.subKey.empty() && !IsSystemKey(current); current = ParentOf(current)) {
    std::uint32_t error = 0;
    const std::optional<TKeyContents> contents = ReadKeyContents(current, error);
    if (!contents) {
      // Only a key that is known to be gone lets the climb go on; one that cannot be read may hold
      // something.
      if (error != platform::errFileNotFound) return;
      continue;  // already gone: its parent may still have been left empty
    }
    // Ending here is enough: the parents still hold this key, so none of them can be empty.
    if (!contents->Empty()) return;
    if (platform::RegRemoveKey(current.root, current.subKey) != platform::errSuccess) return;
  }
}

}  // namespace corvane
