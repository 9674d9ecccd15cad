/*
 * Runs the uninstaller from its arguments to its exit code. The log is read and checked first;
 * then either the window asks, shows progress and reports the ending, or a silent run does the
 * same removal with progress discarded. Both ways end in Finish, which picks the exit code, and
 * exceptions are turned into a message and the error code at the outermost call.
 */
#include "uninstall/UninstallerRun.h"

#include <exception>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "uninstall/UninstallForm.h"

namespace corvane {
namespace {

constexpr const char* kSilent = "/silent";

struct TNullProgress : TUninstallProgress {
  void BeginStage(const std::string&, std::size_t) override {}
  void Step() override {}
};

// The switch counts only in third place, after the program's name and the log's path.
bool IsSilent(const std::vector<std::string>& arguments) {
  return arguments.size() > 2 && platform::AnsiCompareText(arguments[2], kSilent) == 0;
}

// Gives the error exit code in both modes; only the message box depends on `silent`.
int Fail(bool silent, const std::string& text) {
  if (!silent) platform::ShowMessageBox(0, text, nullptr, platform::mbOk | platform::mbIconError);
  return kUninstallError;
}

std::string ListOf(const std::vector<std::string>& items) {
  std::string list;
  // Each item gets its break in front: "a" and "b" give "\ra\rb". With the extra "\r" that Finish
  // adds, a blank line parts the text from the list.
  for (const std::string& item : items) list += "\r" + item;
  return list;
}

int Finish(bool silent, const TUninstallTexts& texts, const std::vector<std::string>& itemsLeft) {
  if (!silent) {
    if (itemsLeft.empty()) {
      forms::Application().MessageBox(texts.removed, texts.title, platform::mbOk | platform::mbIconInformation);
    } else {
      forms::Application().MessageBox(texts.itemsLeft + "\r" + ListOf(itemsLeft), texts.title,
                                      platform::mbOk | platform::mbIconWarning);
    }
  }
  // The exit code is the only report that a silent run gives of items left behind.
  return itemsLeft.empty() ? kUninstallRemoved : kUninstallItemsLeft;
}

int RunWithWindow(const TPreviousLog& log, const std::string& logPath, const TUninstallTexts& texts) {
  forms::Application().SetTitle(texts.title);
  // Asked before the removal starts; any answer but Yes ends the run with nothing touched.
  if (forms::Application().MessageBox(texts.question, texts.title, platform::mbYesNo | platform::mbIconQuestion) !=
      platform::idYes)
    return kUninstallDeclined;
  TFormUninstall form(texts.title);
  forms::Application().SetMainForm(&form);
  form.Show();
  // The form is the progress receiver itself, so it must be shown before this call for the stages
  // to be seen.
  const std::vector<std::string> itemsLeft = Uninstall(log, logPath, texts, form);
  const int exitCode = Finish(false, texts, itemsLeft);
  forms::Application().SetMainForm(nullptr);
  return exitCode;
}

int RunFromLog(const std::vector<std::string>& arguments, bool silent) {
  // The first argument is the program's name, so a log path needs at least two.
  if (arguments.size() < 2 || arguments[1].empty())
    return Fail(silent, "Start the uninstaller with the path of an installation log.");
  const std::string& logPath = arguments[1];
  if (!platform::FileExists(logPath)) return Fail(silent, "The installation log " + logPath + " was not found.");
  TLogLines lines = TLogLines::FromFile(logPath);
  const TPreviousLog log = ReadPreviousLog(lines);
  // Without its header the file is no installation log, and nothing it holds is acted on.
  if (!log.release) return Fail(silent, logPath + " is not an installation log.");
  const TUninstallTexts texts = UninstallTextsOf(log);
  if (!silent) return RunWithWindow(log, logPath, texts);
  TNullProgress progress;
  return Finish(true, texts, Uninstall(log, logPath, texts, progress));
}

}  // namespace

int RunUninstaller(const std::vector<std::string>& arguments) {
  // Worked out ahead of the try block because the handler needs it as well.
  const bool silent = IsSilent(arguments);
  try {
    return RunFromLog(arguments, silent);
  } catch (const std::exception& error) {
    // Also reached when another run holds the log, since that throws while the uninstallation is
    // being set up.
    return Fail(silent, error.what());
  }
}

}  // namespace corvane
