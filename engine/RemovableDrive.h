#pragma once
// The copy of a product onto a removable drive: the files of the selected and required components
// go into the folder chosen on the drive screen, and nothing else of an installation happens (no
// log, registry, shortcut, file type, server, shared count or replacement at the next start).

#include <string>

#include "engine/InstallationContext.h"

namespace corvane {

// The marker file that makes portable applications in `folder` treat its drive as removable.
std::string MarkerFilePath(const std::string& folder);

// Copies the files into context.removableDriveFolder under the progress line, asking the error
// question for each file that fails, then writes the marker file where its rule asks for it. An
// existing marker is never rewritten. Raises EAbortInstallation when the user stops, and the
// error when the marker cannot be written; files copied until then stay.
void InstallToRemovableDrive(TInstallationContext& context);

}  // namespace corvane
