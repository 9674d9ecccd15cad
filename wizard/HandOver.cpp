// The hand-over from the wizard (or silent mode) to the installation driver, and back to the
// completion.

#include "wizard/SetupMain.h"
#include "engine/InstallationDriver.h"

namespace corvane {

void TFormSetup::RunInstallation() {
  TInstallationContext context{package_,  sections_,      *supportFiles_, header_.messages, product_,
                               expander_, systemFolders_, progressLines_, questions_};
  context.previousFiles = previousFiles_;
  if (previousRegistryEntries_) context.registryEntries = *previousRegistryEntries_;
  installing_ = true;
  const TInstallationOutcome outcome = corvane::RunInstallation(context, specialFolders_, logPath_);
  installing_ = false;
  errorsOccurred_ = context.errorsOccurred;
  logPath_ = context.logPath;
  if (outcome == TInstallationOutcome::Aborted) {
    exitCode_ = kExitCodeAborted;
    ShowAbortedScreen();
    return;
  }
  exitCode_ = errorsOccurred_ ? kExitCodeFileErrorsIgnored : 0;
  FinishInstallation();
}

}  // namespace corvane
