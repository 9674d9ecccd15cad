#pragma once
// The open registry keys of the machine, by handle value.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Registry.h"
#include "platform/host/RegistryStore.h"

namespace corvane::platform::host {

struct OpenRegistryKey {
  std::shared_ptr<RegistryKey> key;
  std::uint32_t access = 0;
  bool machineHive = false;  // below HKEY_LOCAL_MACHINE (HKEY_CLASSES_ROOT included)
  // Where the key is found again when the registry was read anew (RegistryFiles::Generation).
  std::string path;  // below its hive's root
  std::uint64_t generation = 0;
};

class RegistryHandles {
 public:
  RegKey Add(OpenRegistryKey key);
  OpenRegistryKey* Find(RegKey handle);
  bool Remove(RegKey handle);

 private:
  // Handle values are multiples of four, as Windows gives them, and never reused.
  RegKey next_ = 0x100;
  std::map<RegKey, OpenRegistryKey> open_;
};

}  // namespace corvane::platform::host
