// The registry calls over advapi32.

#include "platform/Registry.h"

#include <windows.h>

namespace corvane::platform {
namespace {

HKEY AsKey(RegKey key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

// Opens the key or creates it. On failure result and created keep their old values; created may be
// null when the caller does not care. A key handed out here needs RegClose.
std::uint32_t RegCreate(RegKey parent, const std::string& subKey, std::uint32_t access, RegKey& result,
                        bool* created) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  LONG status = RegCreateKeyExA(AsKey(parent), subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                nullptr, &key, &disposition);
  if (status == ERROR_SUCCESS) {
    result = reinterpret_cast<RegKey>(key);
    // Tells a key made by this call from one that was already there.
    if (created) *created = disposition == REG_CREATED_NEW_KEY;
  }
  return status;
}

std::uint32_t RegOpen(RegKey parent, const std::string& subKey, std::uint32_t access, RegKey& result) {
  HKEY key = nullptr;
  LONG status = RegOpenKeyExA(AsKey(parent), subKey.c_str(), 0, access, &key);
  // Stored on success alone, so a failed open leaves the caller's key untouched.
  if (status == ERROR_SUCCESS) result = reinterpret_cast<RegKey>(key);
  return status;
}

std::uint32_t RegClose(RegKey key) { return RegCloseKey(AsKey(key)); }

// Asks for the size first, then for the bytes. On failure type stays as it was, but data may
// already have been resized.
std::uint32_t RegQuery(RegKey key, const std::string& name, std::uint32_t& type, std::vector<std::uint8_t>& data) {
  // The value may grow between asking for its size and reading it; ask again then.
  for (;;) {
    // Set afresh on each pass, since the calls overwrite the size.
    DWORD size = 0, valueType = 0;
    LONG status = RegQueryValueExA(AsKey(key), name.c_str(), nullptr, &valueType, nullptr, &size);
    if (status != ERROR_SUCCESS) return status;
    data.resize(size);
    status = RegQueryValueExA(AsKey(key), name.c_str(), nullptr, &valueType, data.data(), &size);
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) return status;
    // The value may also have shrunk between the two calls; the second size is the true one.
    data.resize(size);
    type = valueType;
    return status;
  }
}

// The size is in bytes, and for text types it should include the closing zero.
std::uint32_t RegSet(RegKey key, const std::string& name, std::uint32_t type, const void* data, std::uint32_t size) {
  return RegSetValueExA(AsKey(key), name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}

std::uint32_t RegRemoveValue(RegKey key, const std::string& name) { return RegDeleteValueA(AsKey(key), name.c_str()); }

// Windows refuses to delete a key that still has subkeys, so those have to go first.
std::uint32_t RegRemoveKey(RegKey parent, const std::string& subKey) {
  return RegDeleteKeyA(AsKey(parent), subKey.c_str());
}

// Call with index 0, 1, 2 and so on until the status is ERROR_NO_MORE_ITEMS. Deleting a subkey in
// between shifts the later ones, which would then be skipped.
std::uint32_t RegEnumSubKey(RegKey key, std::uint32_t index, std::string& name) {
  char buffer[256];  // the longest key name is 255 characters
  // Goes in as the buffer size, closing zero included, and comes back as the name's length without
  // it.
  DWORD length = sizeof buffer;
  LONG status = RegEnumKeyExA(AsKey(key), index, buffer, &length, nullptr, nullptr, nullptr, nullptr);
  if (status == ERROR_SUCCESS) name.assign(buffer, length);
  return status;
}

std::uint32_t RegEnumValueName(RegKey key, std::uint32_t index, std::string& name) {
  std::string buffer(16384, '\0');  // the longest value name is 16383 characters
  DWORD length = static_cast<DWORD>(buffer.size());
  LONG status = RegEnumValueA(AsKey(key), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
  // The explicit length cuts the large buffer down to the name itself.
  if (status == ERROR_SUCCESS) name.assign(buffer.data(), length);
  return status;
}

}  // namespace corvane::platform
