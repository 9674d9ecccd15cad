// The uninstaller's entry point: UnTessel.exe and UnTesselV.exe on Windows, corvane-uninstall on
// the host, each started with the installation log's path.

#include "platform/ComApartment.h"
#include "platform/System.h"
#include "uninstall/UninstallerRun.h"

int main(int argc, char** argv) {
  corvane::platform::ComApartment com;
  return corvane::RunUninstaller(corvane::platform::ProgramArguments(argc, argv));
}
