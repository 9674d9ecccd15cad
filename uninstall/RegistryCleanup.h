#pragma once
// Removing what an installation put into the registry: values, whole keys, and the keys that
// are left empty by that, as far up as they are empty, never one of the system's own keys.

#include <optional>
#include <string>

#include "platform/Registry.h"

namespace corvane {

struct TRegistryPath {
  platform::RegKey root = 0;
  std::string subKey;  // without leading or trailing backslash; never empty
};

// "HKEY_LOCAL_MACHINE\Software\X" and the like (root names in any case), as the log writes them;
// nothing for another root, a root alone or an empty name part.
std::optional<TRegistryPath> ParseKeyPath(const std::string& path);

// The key above; its subKey is empty for a key on the root's first level.
TRegistryPath ParentOf(const TRegistryPath& key);

// The keys every Windows has and that no product owns: the roots' first level (Software,
// SYSTEM), the classes' own registers, and the Windows keys that products write below.
bool IsSystemKey(const TRegistryPath& key);

enum class TRemoval { Removed, Missing, Failed };

// True when the key has no subkeys and no value but its default value.
bool HoldsOnlyDefaultValue(const TRegistryPath& key);

// Removes the key with everything below it; a system key is never removed (Failed).
TRemoval RemoveKeyTree(const TRegistryPath& key);
// Removes one value; the empty name is the key's default value.
TRemoval RemoveRegistryValue(const TRegistryPath& key, const std::string& name);
// Removes the key when it holds neither values nor subkeys, then its parents while they are
// empty, stopping at the first system key.
void RemoveEmptyKeys(const TRegistryPath& key);

}  // namespace corvane
