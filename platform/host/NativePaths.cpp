/*
 * Connects callers outside the host layer to the machine in use.
 */
#include "platform/NativePaths.h"

#include <cstdlib>
#include <filesystem>

#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"

namespace corvane::platform {

std::string WindowsPathOfNative(const std::string& nativePath) {
  return host::WindowsPathOfLinux(host::CurrentMachine(), nativePath);
}

void UseScratchMachineUnlessChosen(const std::string& name) {
  // An empty variable counts as not set; otherwise the scratch folder lies under the system's
  // temporary directory.
  const char* chosen = std::getenv("CORVANE_MACHINE");
  if (chosen == nullptr || *chosen == '\0') host::UseMachine((std::filesystem::temp_directory_path() / name).string());
}

}  // namespace corvane::platform
