/*
 * Decides what the completion screen offers and carries out the done action. Both read the same
 * finish flags, and running the actions clears them, so the outcome has to be decided first and a
 * second run does nothing.
 */
#include "lifecycle/Completion.h"

#include "folders/Paths.h"
#include "platform/Shell.h"

namespace corvane {

TCompletionOutcome DecideCompletion(std::uint8_t finishFlags, bool errorsOccurred) {
  TCompletionOutcome outcome;
  outcome.doneMessage = errorsOccurred ? 69 : 45;
  outcome.restartOffered = (finishFlags & ffRestartRequired) != 0;
  // Either flag alone makes this false, so an offered restart also holds back the done action.
  outcome.doneAtOnce = !(finishFlags & (ffWaitForUser | ffRestartRequired));
  return outcome;
}

std::optional<std::string> FolderOpenedWhenDone(const TSpecialFolders& specialFolders,
                                                const std::string& removableDriveFolder) {
  if (!removableDriveFolder.empty()) return removableDriveFolder;
  if (const TSpecialFolder* menu = specialFolders.Find("%APPMENU%")) return menu->path;
  return std::nullopt;
}

void RunAfterInstallationActions(TFinishOptions& finish, const std::optional<std::string>& folder,
                                 const TPackagedFiles& files, const TPlaceholderExpander& expander,
                                 platform::WindowHandle owner) {
  if ((finish.flags & ffOpenMenuFolder) && folder) platform::ShellOpen(*folder, "", "", owner);
  // The file index is used only under this flag, so it has to name a packaged file only then.
  if (finish.flags & ffRunProgram) {
    const std::string& program = files.At(finish.runFile).installedPath;
    if (!program.empty())
      platform::ShellExecuteFile("", program, expander.ExpandPlaceholders(finish.runParameters),
                                 ExtractFilePath(program), owner);
  }
  finish.flags = 0;
}

}  // namespace corvane
