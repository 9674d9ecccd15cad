#pragma once
// Whether this account may install: it must be able to write below HKEY_LOCAL_MACHINE.

#include <string>

namespace corvane {

// The registry key of the installer below HKEY_LOCAL_MACHINE, also the home of the products' log
// paths.
inline constexpr const char* kInstallerKey = "Software\\Brindle\\Hathel";

// Writes the program's path as the "Setup" value of the installer key and reads it back; passes
// only when every step works and the text comes back unchanged. The value stays.
bool TestAdministratorRights(const std::string& programPath);

}  // namespace corvane
