#pragma once
// The shortcut to the uninstaller in the application menu, which the run adds after the package's
// own shortcuts when the package asks for it.

#include <cstdint>
#include <optional>

#include "engine/InstallationContext.h"

namespace corvane {

// The uninstaller's shortcut, "%APPMENU%\UnTessel.lnk" named after message 65, started with the
// log path; nothing when the package defines no "%APPMENU%". `uninstallerFile` is the file index
// of the uninstaller item.
std::optional<TShortcutData> BuildUninstallShortcut(const TInstallationContext& context,
                                                    std::uint16_t uninstallerFile);

}  // namespace corvane
