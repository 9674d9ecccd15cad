#pragma once
// shell.log in the machine folder: one JSON line per request that would start or open something
// (ShellExecute, CreateProcess, regsvr32, msiexec, ExitWindowsEx), so that users and tests see
// what would have run, e.g. {"request":"ShellExecute","verb":"open","file":"C:\\readme.txt"}.

#include <nlohmann/json.hpp>

namespace corvane::platform::host {

// Appends the request; its strings are ANSI texts.
void AppendShellLog(const nlohmann::ordered_json& request);

}  // namespace corvane::platform::host
