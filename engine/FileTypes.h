#pragma once
// The file-type phase: associates the package's file types with the installed programs below
// HKEY_CLASSES_ROOT and writes the log's file-type section, keeping the state that each
// association replaced (or the state that an earlier installation saved) for the uninstaller.

#include "engine/InstallationContext.h"

namespace corvane {

// Adds a progress line (message 43) when the package has file types, advances it per file type
// and ends the log's section with "%%%", also when there are none.
void RegisterFileTypes(TInstallationContext& context);

}  // namespace corvane
