/*
 * Turns away a command line that names no existing package, with an error box and an exit code,
 * and recognises the switch for a silent run.
 */
#include "app/CommandLine.h"

#include "app/ErrorReport.h"

#include "platform/Text.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace corvane {
namespace {

constexpr const char* kLauncherCaption = "Brindle Corvane";

void ShowArgumentError(const std::string& text) {
  platform::ShowMessageBox(0, text, kLauncherCaption, platform::mbIconError);
}

}  // namespace

bool IsSilentRequested(const std::vector<std::string>& arguments) {
  // The size test guards the index and so comes first. Lowering the case makes "/SILENT" match
  // too; a switch in any later position is not looked at.
  return arguments.size() >= 3 && platform::AnsiLowerCase(arguments[2]) == "/silent";
}

std::optional<int> RefuseCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) {
    ShowArgumentError(
        "This executable is part of an installation program and serves no purpose on its own.\r"
        "It will be automatically deleted the next time you start your computer.");
    return 0;
  }
  if (!platform::FileExists(arguments[1])) {
    // A first stage or a script that started the runtime must not take this for a success.
    ShowArgumentError("Unable to open file " + arguments[1]);
    return kExitCodeError;
  }
  return std::nullopt;
}

}  // namespace corvane
