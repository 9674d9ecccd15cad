// Built into the host runtime only: the Windows build has a real restart instead.
#ifndef _WIN32

#include "app/HostCommands.h"

#include <exception>
#include <iostream>
#include <string_view>

#include "app/ErrorReport.h"
#include "platform/Restart.h"

namespace corvane {

std::optional<int> RunHostCommand(int argc, char** argv) {
  if (argc != 2 || std::string_view(argv[1]) != "--reboot") return std::nullopt;
  try {
    platform::CarryOutPendingRenames();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << "\n";
    return kExitCodeError;
  }
}

}  // namespace corvane

#endif
