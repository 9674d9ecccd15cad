// The hand-over from the wizard (or silent mode) to the installation driver, and back to the
// completion or the aborted screen.

#include "engine/InstallationDriver.h"
#include "wizard/SetupMain.h"

namespace corvane {

// Runs the driver on a context built from the form's own parts, then copies back what the driver
// recorded there before the closing screen is chosen.
void TFormSetup::RunInstallation() {
  TInstallationContext context{package_,  sections_,      *supportFiles_, header_.messages, settings_.product,
                               expander_, systemFolders_, progressLines_, questions_};
  context.removableDrivePath = removableDrivePath_;
  context.removableDriveFolder = header_.removableDriveFolder;
  context.updateSpaceLabel = [this] { return components_.UpdateSpaceLabel(); };
  context.previousFiles = previousFiles_;
  if (previousRegistryEntries_) context.registryEntries = *previousRegistryEntries_;
  installing_ = true;
  const TInstallationOutcome outcome = corvane::RunInstallation(context, specialFolders_, logPath_);
  installing_ = false;
  // Both results must be back before FinishInstallation, which hands the log path to the support
  // DLL and picks the completion from the error flag.
  errorsOccurred_ = context.errorsOccurred;
  logPath_ = context.logPath;
  // Returning from this branch skips FinishInstallation, so the DLL's finish hook does not run for
  // an aborted installation.
  if (outcome == TInstallationOutcome::Aborted) {
    exitCode_ = kExitCodeAborted;
    ShowAbortedScreen();
    return;
  }
  exitCode_ = errorsOccurred_ ? kExitCodeFileErrorsIgnored : 0;
  FinishInstallation();
}

void TFormSetup::FinishInstallation() {
  if (supportDll_.HasFinishDeployment()) supportDll_.FinishDeployment(logPath_);
  // Silent mode ends here, after the DLL's hook but before any completion screen.
  if (silent_) return;
  const TCompletionOutcome outcome = DecideCompletion(sections_.finishOptions.flags, errorsOccurred_);
  completion_.Show(outcome, settings_.product.productName + " " + settings_.product.version);
  if (outcome.doneAtOnce) BtnDoneClick();
}

void TFormSetup::ShowAbortedScreen() {
  aborted_.Show();
  flow_.OpenAbortedScreen();
}

}  // namespace corvane
