#pragma once
// The product's entry in the system's list of installed programs, and its log's path under the
// maker's key, where the next installation of the product looks for it. Every value goes into the
// run's registry entries, so that the uninstaller removes it; written or not, since registry
// failures (no rights) are not reported.

#include <cstdint>

#include "engine/InstallationContext.h"

namespace corvane {

// `requiredTotal`: the bytes of all files of the selected and required components.
void RegisterUninstall(TInstallationContext& context, std::uint64_t requiredTotal);

}  // namespace corvane
