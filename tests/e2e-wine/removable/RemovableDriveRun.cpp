// The removable-drive installation under Wine, handed over as the drive screen's Proceed leaves
// it: removable-drive-run PACKAGE FOLDER. The reads before are silent mode's, so no window waits
// for a user; the exit code is the runtime's.

#include <cstdio>
#include <exception>

#include "platform/ComApartment.h"
#include "platform/System.h"
#include "wizard/SetupMain.h"

int main(int argc, char** argv) {
  using namespace corvane;
  if (argc != 3) {
    std::fputs("usage: removable-drive-run PACKAGE FOLDER\n", stderr);
    return 2;
  }
  platform::ComApartment com;
  TFormSetup form({argv[0], argv[1]});
  forms::Application().SetMainForm(&form);
  try {
    form.FormCreate();
    form.MarkSilent();
    form.BuildWelcomeScreen();
    form.PrepareFoldersAndBackground();
    form.StartSetup();
    form.ChooseRemovableDriveFolder(argv[2]);
    form.RunInstallation();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return form.ExitCode();
}
