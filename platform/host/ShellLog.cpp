/*
 * Writes requests as JSON lines to the log of whichever machine is current at the call.
 */
#include "platform/host/ShellLog.h"

#include "platform/host/JsonLines.h"
#include "platform/host/Machine.h"

namespace corvane::platform::host {

void AppendShellLog(const nlohmann::ordered_json& request) {
  AppendJsonLine(CurrentMachine().FilePath("shell.log"), request);
}

}  // namespace corvane::platform::host
