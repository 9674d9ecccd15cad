#pragma once
// The registry, with the semantics of advapi32: keys and value names are compared without regard
// to case and keep the case they were created with; HKEY_CLASSES_ROOT is HKLM\Software\Classes.
// Every call returns a SystemError code (errSuccess on success), as the Reg* functions do.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane::platform {

// A key handle; the predefined roots have the values Windows gives them.
using RegKey = std::uintptr_t;
inline constexpr RegKey hkeyClassesRoot = 0x80000000u;
inline constexpr RegKey hkeyCurrentUser = 0x80000001u;
inline constexpr RegKey hkeyLocalMachine = 0x80000002u;
// The simulated machine has neither of these hives: opening a key below them fails.
inline constexpr RegKey hkeyUsers = 0x80000003u;
inline constexpr RegKey hkeyCurrentConfig = 0x80000005u;

struct TRootKeyName {
  const char* name;
  RegKey key;
};
// The roots by their full names; a registry script writes below the first three only.
inline constexpr std::array<TRootKeyName, 5> kRootKeyNames = {{
    {"HKEY_CURRENT_USER", hkeyCurrentUser},
    {"HKEY_LOCAL_MACHINE", hkeyLocalMachine},
    {"HKEY_CLASSES_ROOT", hkeyClassesRoot},
    {"HKEY_USERS", hkeyUsers},
    {"HKEY_CURRENT_CONFIG", hkeyCurrentConfig},
}};
inline constexpr std::size_t kScriptRootCount = 3;

enum RegType : std::uint32_t {
  regNone = 0,
  regSz = 1,
  regExpandSz = 2,
  regBinary = 3,
  regDword = 4,
  regMultiSz = 7,
};

// Access masks, with their Windows values.
enum RegAccess : std::uint32_t {
  keyQueryValue = 0x0001,
  keySetValue = 0x0002,
  keyCreateSubKey = 0x0004,
  keyEnumerateSubKeys = 0x0008,
  keyRead = 0x20019,
  keyWrite = 0x20006,
  keyReadWrite = 0x2001F,  // what the engine asks for
  keyAllAccess = 0xF003F,
};

// RegCreateKeyEx: opens the key, creating it and its missing parents. `created` tells whether it
// was new.
std::uint32_t RegCreate(RegKey parent, const std::string& subKey, std::uint32_t access, RegKey& result,
                        bool* created = nullptr);
// RegOpenKeyEx.
std::uint32_t RegOpen(RegKey parent, const std::string& subKey, std::uint32_t access, RegKey& result);
std::uint32_t RegClose(RegKey key);

// RegQueryValueEx: the value's type and its bytes as stored (texts with their terminating zero).
// The empty name is the key's default value.
std::uint32_t RegQuery(RegKey key, const std::string& name, std::uint32_t& type, std::vector<std::uint8_t>& data);
// RegSetValueEx: stores the bytes as given.
std::uint32_t RegSet(RegKey key, const std::string& name, std::uint32_t type, const void* data, std::uint32_t size);
// RegDeleteValue.
std::uint32_t RegRemoveValue(RegKey key, const std::string& name);
// RegDeleteKey: removes a key that has no subkeys.
std::uint32_t RegRemoveKey(RegKey parent, const std::string& subKey);
// RegEnumKeyEx and RegEnumValue: the name at `index`, errNoMoreItems past the last.
std::uint32_t RegEnumSubKey(RegKey key, std::uint32_t index, std::string& name);
std::uint32_t RegEnumValueName(RegKey key, std::uint32_t index, std::string& name);

// Conveniences over the calls above.
// A REG_SZ written with its terminating zero counted.
std::uint32_t RegSetString(RegKey key, const std::string& name, const std::string& value);
std::uint32_t RegSetDword(RegKey key, const std::string& name, std::uint32_t value);
// A REG_SZ or REG_EXPAND_SZ value's text up to its first zero; false when it cannot be read or
// has another type.
bool RegReadString(RegKey key, const std::string& name, std::string& value);

}  // namespace corvane::platform
