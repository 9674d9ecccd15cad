#pragma once
// The end of a successful installation: what the completion screen shows, decided from the
// finish options and the errors-occurred flag, and the done action's folder and program.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "folders/PlaceholderExpander.h"
#include "folders/SpecialFolders.h"
#include "package/PackagedFiles.h"
#include "package/TesselTypes.h"
#include "platform/Dialogs.h"

namespace corvane {

struct TCompletionOutcome {
  std::size_t doneMessage = 45;  // 69 once an error was ignored
  bool restartOffered = false;   // the restart notice and buttons instead of the done button
  bool doneAtOnce = false;       // nothing to wait for: the done action runs at once
};

TCompletionOutcome DecideCompletion(std::uint8_t finishFlags, bool errorsOccurred);

// The folder that the done action opens when the finish options ask for one: the folder of a copy
// onto a removable drive (empty after a regular installation), else the program menu folder when
// the package has one.
std::optional<std::string> FolderOpenedWhenDone(const TSpecialFolders& specialFolders,
                                                const std::string& removableDriveFolder);

// Opens `folder` and starts the installed program as the finish options ask, then clears them.
// What the shell reports is not looked at.
void RunAfterInstallationActions(TFinishOptions& finish, const std::optional<std::string>& folder,
                                 const TPackagedFiles& files, const TPlaceholderExpander& expander,
                                 platform::WindowHandle owner);

}  // namespace corvane
