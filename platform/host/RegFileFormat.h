#pragma once
// The registry as REGEDIT4 text, the form registry.reg keeps it in: "[HKEY_...\Key]" lines with
// "name"="text", "name"=dword:0000002a, "name"=hex:01,02 and "name"=hex(N):... below them.

#include <string>

#include "platform/host/RegistryStore.h"

namespace corvane::platform::host {

// Every key, parents before children; texts that would not read back unchanged are written as hex.
std::string FormatRegFile(const RegistryStore& store);
// Raises Exception naming the line of the first thing it cannot read.
RegistryStore ParseRegFile(const std::string& text);

}  // namespace corvane::platform::host
