#pragma once
// The registry as REGEDIT4 text, the form registry.reg keeps it in: "[HKEY_...\Key]" lines with
// "name"="text", "name"=dword:0000002a, "name"=hex:01,02 and "name"=hex(N):... below them.
// Changes take the same form: "[-HKEY_...\Key]" removes a key, "name"=- a value. Whatever a name
// holds, it cannot end a line or open a key: control characters are written as \xhh inside quotes
// and as %hh in key names (where "%" itself is %25).

#include <string>

#include "platform/host/RegistryStore.h"

namespace corvane::platform::host {

// Every key, parents before children; texts that would not read back unchanged are written as hex.
std::string FormatRegFile(const RegistryStore& store);
// Raises Exception naming the file and line of the first thing it cannot read.
RegistryStore ParseRegFile(const std::string& text, const std::string& fileName = "registry.reg");
// Applies the lines of `text` to the store: a whole file when `linesBefore` is 0, else lines that
// follow that many lines of one (no REGEDIT4 line).
void ApplyRegText(const std::string& text, RegistryStore& store, const std::string& fileName, std::size_t linesBefore);

// One change each, as lines that ApplyRegText reads, ended by an empty line. The key's path is
// taken from its place in the store, so a removal is described before the key goes.
std::string KeyRecord(const RegistryKey& key);
std::string KeyRemovalRecord(const RegistryKey& key);
std::string ValueRecord(const RegistryKey& key, const RegistryValue& value);
std::string ValueRemovalRecord(const RegistryKey& key, const std::string& name);

}  // namespace corvane::platform::host
