/*
 * Turns a restart request into a shell log entry, and hands pending renames to the host function
 * of the same name.
 */
#include "platform/Restart.h"

#include "platform/System.h"
#include "platform/host/PendingRenames.h"
#include "platform/host/ShellLog.h"

namespace corvane::platform {

void RestartWindows() {
  host::AppendShellLog({{"request", "ExitWindowsEx"}, {"flags", "EWX_REBOOT"}, {"privileged", IsNtPlatform()}});
}

void CarryOutPendingRenames() { host::CarryOutPendingRenames(); }

}  // namespace corvane::platform
