// The runtime's entry point: check the command line, create the main form, then install silently
// or run the wizard.

#include <exception>

#include "app/CommandLine.h"
#include "app/HostCommands.h"
#include "app/ErrorReport.h"
#include "app/SilentMode.h"
#include "platform/ComApartment.h"
#include "platform/System.h"

int main(int argc, char** argv) {
  using namespace corvane;
#ifndef _WIN32
  if (const std::optional<int> exitCode = RunHostCommand(argc, argv)) return *exitCode;
#endif
  platform::ComApartment com;
  const std::vector<std::string> arguments = platform::ProgramArguments(argc, argv);
  if (const std::optional<int> exitCode = RefuseCommandLine(arguments)) return *exitCode;

  TFormSetup form(arguments);
  forms::Application().SetMainForm(&form);
  try {
    form.FormCreate();
    if (IsSilentRequested(arguments)) {
      RunSilent(form);
    } else {
      form.FormShow();
      form.Show();
      form.Repaint();
      // Without the right to install, the welcome screen explains why and nothing else is read.
      if (form.InstallationAllowed()) form.StartSetup();
      forms::Application().Run();
    }
  } catch (const std::exception& error) {
    // The form is incomplete after a failed creation: report and end without reading on.
    ReportFatalError(error);
    return kExitCodeError;
  }
  return form.ExitCode();
}
