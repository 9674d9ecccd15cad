#pragma once
// The installation driver: one regular installation from its preparation to the moment the
// completion (or the aborted screen) takes over. It owns the order of the phases, the error
// questions and the rule of what survives an error.

#include <string>

#include "engine/InstallationContext.h"
#include "folders/SpecialFolders.h"

namespace corvane {

enum class TInstallationOutcome { Completed, Aborted };

// Runs the preparation and the file, registry, file-type and server phases, or with a removable
// drive in the context the copy onto it alone. Never lets an error escape: an abort, or an error
// that reaches the outer guard (after its fatal-error box), gives Aborted; everything done until
// then stays in place.
TInstallationOutcome RunInstallation(TInstallationContext& context, const TSpecialFolders& specialFolders,
                                     const std::string& previousLogPath);

// The engine's error question: Yes goes on, No raises EAbortInstallation. Sets errorsOccurred.
void AskContinueAfterError(TInstallationContext& context, const std::string& errorText);

}  // namespace corvane
