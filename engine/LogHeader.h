#pragma once
// The front of the installation log: the product's identity, the uninstaller's texts and command,
// the special folders and the components. An earlier installation's log is read back in this
// order (the previous-installation detection), so every line count here is fixed.

#include "engine/InstallationContext.h"
#include "folders/SpecialFolders.h"

namespace corvane {

// Writes everything from the first comment line to the last component's flag letters.
void WriteLogHeader(TInstallationContext& context, const TSpecialFolders& specialFolders);

}  // namespace corvane
