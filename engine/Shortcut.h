#pragma once
// Creating one shell link of the run's shortcut list.

#include "engine/InstallationContext.h"
#include "engine/ShellLink.h"

namespace corvane {

// Writes the link of a shortcut whose target file has an installed path (the caller skips the
// others) with `shellLink`, and records the file written in the installed-files list and the log.
// `progress` shows message 41 meanwhile. Failures to create the folder or to save the link raise.
void CreateShortcut(TInstallationContext& context, const TShortcutData& shortcut, TProgressLine& progress,
                    TShellLink& shellLink);

}  // namespace corvane
