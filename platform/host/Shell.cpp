/*
 * Records a request to open a file in the shell log and starts nothing.
 */
#include "platform/Shell.h"

#include "platform/host/ShellLog.h"

namespace corvane::platform {

// Nothing on the host can open anything, so every request is taken.
bool ShellExecuteFile(const std::string& verb, const std::string& file, const std::string& parameters,
                      const std::string& folder, WindowHandle, TShowCommand show) {
  nlohmann::ordered_json request = {{"request", "ShellExecute"}};
  // Empty texts are left out of the entry, but the file is written even when empty.
  if (!verb.empty()) request["verb"] = verb;
  request["file"] = file;
  if (!parameters.empty()) request["parameters"] = parameters;
  if (!folder.empty()) request["folder"] = folder;
  // Any other show command adds no "show" key.
  if (show == swShowNormal) request["show"] = "normal";
  if (show == swShowMaximized) request["show"] = "maximized";
  host::AppendShellLog(request);
  return true;
}

}  // namespace corvane::platform
