#include "platform/Process.h"

#include "platform/host/ShellLog.h"

namespace corvane::platform {

bool RunProcessAndWait(const std::string& commandLine) {
  host::AppendShellLog({{"request", "CreateProcess"}, {"command", commandLine}});
  return true;
}

}  // namespace corvane::platform
