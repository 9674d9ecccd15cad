#pragma once
// The registry's content: two hives of keys holding typed values. Names ignore case and keep the
// case they were created with; subkeys enumerate in name order, values in the order they were
// first set, as on Windows NT.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corvane::platform::host {

struct RegistryValue {
  std::string name;  // "" is the key's default value
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
};

class RegistryKey {
 public:
  RegistryKey(std::string name, RegistryKey* parent) : name_(std::move(name)), parent_(parent) {}

  const std::string& Name() const { return name_; }
  RegistryKey* Parent() const { return parent_; }
  // A removed key that open handles still refer to.
  bool Deleted() const { return deleted_; }

  std::shared_ptr<RegistryKey> FindSubKey(const std::string& name) const;
  // The existing subkey of that name, or a new one.
  std::shared_ptr<RegistryKey> CreateSubKey(const std::string& name, bool* created = nullptr);
  bool RemoveSubKey(const std::string& name);
  std::vector<std::shared_ptr<RegistryKey>> SubKeys() const;  // in name order

  const RegistryValue* FindValue(const std::string& name) const;
  void SetValue(const std::string& name, std::uint32_t type, std::vector<std::uint8_t> data);
  bool RemoveValue(const std::string& name);
  const std::vector<RegistryValue>& Values() const { return values_; }

 private:
  std::string name_;
  RegistryKey* parent_;
  bool deleted_ = false;
  std::map<std::string, std::shared_ptr<RegistryKey>> subKeys_;  // by upper-case name
  std::vector<RegistryValue> values_;
};

enum class Hive { LocalMachine, CurrentUser };

class RegistryStore {
 public:
  RegistryStore();
  RegistryKey& Root(Hive hive) { return hive == Hive::LocalMachine ? *localMachine_ : *currentUser_; }
  const RegistryKey& Root(Hive hive) const { return hive == Hive::LocalMachine ? *localMachine_ : *currentUser_; }
  std::shared_ptr<RegistryKey> RootPointer(Hive hive) const {
    return hive == Hive::LocalMachine ? localMachine_ : currentUser_;
  }

 private:
  std::shared_ptr<RegistryKey> localMachine_;
  std::shared_ptr<RegistryKey> currentUser_;
};

// The key at a backslash-separated path below `from` (empty parts are skipped); null when a part
// is missing.
std::shared_ptr<RegistryKey> FindKeyPath(const std::shared_ptr<RegistryKey>& from, const std::string& path);
// The key at that path, created with its missing parents.
std::shared_ptr<RegistryKey> CreateKeyPath(const std::shared_ptr<RegistryKey>& from, const std::string& path);
// The path of a key below its hive's root, "" for a root.
std::string PathBelowRoot(const RegistryKey& key);

// HKEY_CLASSES_ROOT is this key of HKEY_LOCAL_MACHINE.
inline constexpr const char* kClassesRootPath = "Software\\Classes";

}  // namespace corvane::platform::host
