/*
 * Takes a created form through a silent installation in a fixed order, ending early when
 * installing is not allowed or when a refusal stands after StartSetup.
 */
#include "app/SilentMode.h"

#include "platform/Dialogs.h"

namespace corvane {

void RunSilent(TFormSetup& form) {
  form.MarkSilent();
  form.BuildWelcomeScreen();
  if (!form.InstallationAllowed()) {
    const TMessageTable& messages = form.Header().messages;
    platform::ShowMessageBox(0, messages.Message(14) + "\r" + messages.Message(15), nullptr, platform::mbOk);
    return;
  }
  form.PrepareFoldersAndBackground();
  form.StartSetup();
  if (form.RefusedBySupportDll() || form.RefusedByUpdateRule()) return;
  form.RunInstallation();
}

}  // namespace corvane
