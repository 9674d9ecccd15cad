#pragma once
// The open registry keys of the machine, by handle value.

#include <cstdint>
#include <map>
#include <memory>

#include "platform/Registry.h"
#include "platform/host/RegistryStore.h"

namespace corvane::platform::host {

struct OpenRegistryKey {
  std::shared_ptr<RegistryKey> key;
  std::uint32_t access = 0;
  bool machineHive = false;  // below HKEY_LOCAL_MACHINE (HKEY_CLASSES_ROOT included)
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
