// Built into the host runtime only: the Windows build has a real restart instead.
#ifndef _WIN32

#include "app/HostCommands.h"

#include <exception>
#include <iostream>
#include <string_view>

#include "app/ErrorReport.h"
#include "platform/Restart.h"

namespace corvane {
namespace {

constexpr const char* kUsage =
    "Usage: corvane-setup PACKAGE [/silent]\n"
    "       corvane-setup --reboot\n"
    "\n"
    "Installs the product of a setup package on the simulated Windows machine in the folder that\n"
    "CORVANE_MACHINE names (./machine when unset; made on first use). Without /silent the wizard\n"
    "runs, driven by the machine's answers file (see docs/machine.md).\n"
    "\n"
    "  /silent    install without the wizard, with the package's default choices\n"
    "  --reboot   carry out the renames and deletions scheduled for the next start\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "\n"
    "Exit codes: 0 installed (or left before installing), 1 error, 2 aborted,\n"
    "3 installed with an ignored file error.\n";

// Gives 0 when the pending operations went through. An exception ends here as a line on the error
// stream, headed by the program's name, and becomes the exit code.
int Reboot(const char* program) {
  try {
    platform::CarryOutPendingRenames();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << "\n";
    return kExitCodeError;
  }
}

}  // namespace

std::optional<int> RunHostCommand(int argc, char** argv) {
  // Guards argv[1], and leaves a call such as `PACKAGE /silent` or one without arguments to the
  // normal run.
  if (argc != 2) return std::nullopt;
  // The view makes the tests below compare characters; == between a char pointer and a literal
  // would compare addresses.
  const std::string_view command = argv[1];
  if (command == "--reboot") return Reboot(argv[0]);
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "corvane-setup " << CORVANE_VERSION << "\n";
    return 0;
  }
  // A single argument that matches no command, such as `setup.pkg`, is left to the caller.
  return std::nullopt;
}

}  // namespace corvane

#endif
