#pragma once
// Whether this account may install: it must be able to write below HKEY_LOCAL_MACHINE.

#include <string>

#include "previous/InstallerKey.h"

namespace corvane {

// Writes the program's path as the "Setup" value of the installer key and reads it back; passes
// only when every step works and the text comes back unchanged. The value stays.
bool TestAdministratorRights(const std::string& programPath);

}  // namespace corvane
