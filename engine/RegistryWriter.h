#pragma once
// The registry phase's script: performs the package's registry script and adds every entry it
// records to the run's registry entries.

#include "engine/InstallationContext.h"
#include "engine/Progress.h"

namespace corvane {

// Writes the keys and values of the script, texts with their placeholders expanded. Subkeys are
// created with access 0x2001F; a subkey that cannot be created takes none of its body's writes,
// and nothing is reported. After each key body `progressLine` moves to the script position (its
// maximum is the script's length) and pending window messages run.
void RunRegistryScript(TInstallationContext& context, TProgressLine& progressLine);

}  // namespace corvane
