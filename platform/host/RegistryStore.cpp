/*
 * Holds the key tree in memory and the walks along its paths. Each key owns its subkeys through
 * shared pointers and points back at its parent with a plain one, so a removed key can outlive its
 * place in the tree while someone still holds it. Subkeys are found by upper-cased name in a map,
 * values by a linear search that ignores case.
 */
#include "platform/host/RegistryStore.h"

#include <algorithm>

#include "platform/host/CaseFold.h"
#include "platform/host/PathParts.h"

namespace corvane::platform::host {

namespace {

// A template so that it serves both const and changeable value lists.
template <class Values>
auto FindByName(Values& values, const std::string& name) {
  return std::find_if(values.begin(), values.end(),
                      [&](const RegistryValue& value) { return EqualsIgnoringCase(value.name, name); });
}

}  // namespace

std::shared_ptr<RegistryKey> RegistryKey::FindSubKey(const std::string& name) const {
  const auto found = subKeys_.find(AnsiUpperCase(name));
  return found == subKeys_.end() ? nullptr : found->second;
}

std::shared_ptr<RegistryKey> RegistryKey::CreateSubKey(const std::string& name, bool* created) {
  // Operator[] adds an empty slot for a new name, which is how a missing subkey is recognized. An
  // existing key keeps the case of its first name.
  auto& slot = subKeys_[AnsiUpperCase(name)];
  if (created) *created = !slot;
  if (!slot) slot = std::make_shared<RegistryKey>(name, this);
  return slot;
}

bool RegistryKey::RemoveSubKey(const std::string& name) {
  const auto found = subKeys_.find(AnsiUpperCase(name));
  if (found == subKeys_.end()) return false;
  // Marked before the erase, which may destroy the key. The parent pointer is cleared because a
  // key held elsewhere could outlive its parent.
  found->second->deleted_ = true;
  found->second->parent_ = nullptr;
  subKeys_.erase(found);
  return true;
}

std::vector<std::shared_ptr<RegistryKey>> RegistryKey::SubKeys() const {
  std::vector<std::shared_ptr<RegistryKey>> keys;
  for (const auto& [upper, key] : subKeys_) keys.push_back(key);
  return keys;
}

const RegistryValue* RegistryKey::FindValue(const std::string& name) const {
  const auto found = FindByName(values_, name);
  return found == values_.end() ? nullptr : &*found;
}

void RegistryKey::SetValue(const std::string& name, std::uint32_t type, std::vector<std::uint8_t> data) {
  const auto found = FindByName(values_, name);
  // Replaced in place, so the value keeps its position in the enumeration and its original
  // spelling.
  if (found != values_.end()) {
    found->type = type;
    found->data = std::move(data);
    return;
  }
  values_.push_back(RegistryValue{name, type, std::move(data)});
}

bool RegistryKey::RemoveValue(const std::string& name) {
  const auto found = FindByName(values_, name);
  if (found == values_.end()) return false;
  values_.erase(found);
  return true;
}

RegistryStore::RegistryStore()
    : localMachine_(std::make_shared<RegistryKey>("HKEY_LOCAL_MACHINE", nullptr)),
      currentUser_(std::make_shared<RegistryKey>("HKEY_CURRENT_USER", nullptr)) {}

// An empty path has no parts to follow and gives `from` itself.
std::shared_ptr<RegistryKey> FindKeyPath(const std::shared_ptr<RegistryKey>& from, const std::string& path) {
  auto key = from;
  for (const auto& part : SplitAtBackslashes(path)) {
    key = key->FindSubKey(part);
    if (!key) return nullptr;
  }
  return key;
}

std::shared_ptr<RegistryKey> CreateKeyPath(const std::shared_ptr<RegistryKey>& from, const std::string& path) {
  auto key = from;
  for (const auto& part : SplitAtBackslashes(path)) key = key->CreateSubKey(part);
  return key;
}

// Builds the path from the top down by recursion: for Classes below Software the parent yields
// "Software", then "\Classes" is added. The root's own name is left out, and a removed key, having
// no parent, also yields "".
std::string PathBelowRoot(const RegistryKey& key) {
  if (!key.Parent()) return "";
  const std::string parent = PathBelowRoot(*key.Parent());
  return parent.empty() ? key.Name() : parent + "\\" + key.Name();
}

}  // namespace corvane::platform::host
