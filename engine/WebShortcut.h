#pragma once
// Writing one ".url" file of the run's web-shortcut list.

#include "engine/InstallationContext.h"

namespace corvane {

// Writes the web shortcut as ANSI text with CR LF lines and records its path in the installed-files
// list and the log. A failure to create the folder or the file raises before anything is recorded;
// a failed write raises after the path has been recorded, since the file exists.
void WriteWebShortcut(TInstallationContext& context, const TURLData& webShortcut);

}  // namespace corvane
