/*
 * Carries out a regular installation in a fixed order: it chooses the log path, takes the selected
 * components into the run lists, opens the log, then copies files, creates shortcuts, runs the
 * registry script, and registers file types and servers. The steps pass their results through the
 * context, whose log must be open before the first phase writes to it. RunGuardedPhase contains
 * errors phase by phase; what escapes it still closes the log before RunInstallation turns it into
 * an outcome. The uninstall registration is built in the registry phase but written only after the
 * log is complete.
 */
#include "engine/InstallationDriver.h"

#include <optional>

#include "engine/FileTypes.h"
#include "engine/ForceFolder.h"
#include "engine/InstallFile.h"
#include "engine/LogHeader.h"
#include "engine/LogPath.h"
#include "engine/RemovableDrive.h"
#include "engine/RegistryWriter.h"
#include "engine/ReplaceAtRestart.h"
#include "engine/Servers.h"
#include "engine/SharedFiles.h"
#include "engine/ShellLink.h"
#include "engine/Shortcut.h"
#include "engine/UninstallRegistration.h"
#include "engine/UninstallShortcut.h"
#include "engine/UninstallerItem.h"
#include "engine/WebShortcut.h"
#include "folders/Paths.h"
#include "package/FolderContents.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace corvane {
namespace {

const std::string& InstalledPath(TInstallationContext& context, std::uint16_t fileIndex) {
  return context.sections.files.At(fileIndex).installedPath;
}

// The application folder, or the Windows folder when the package defines none.
std::string ApplicationFolder(const TInstallationContext& context) {
  const TExpansion expansion = context.expander.ExpandLeadingPlaceholder("%APPFOLDER%");
  return expansion.text == "%APPFOLDER%" ? context.systemFolders.windows : expansion.text;
}

// Replaces the run lists, so it has to run before the uninstaller item and its shortcut are added
// to them.
void TakeSelectedComponents(TInstallationContext& context) {
  TFolderContentsLists lists = DecodeSelectedComponents(context.sections);
  context.copyList = std::move(lists.copyList);
  context.shortcutList = std::move(lists.shortcutList);
  context.webShortcutList = std::move(lists.webShortcutList);
  context.desktopShortcut = lists.desktopShortcut;
}

// The item goes to the front of the copy list, but the shortcut to the end of its list, because
// desktopShortcut holds a position there that an insertion at the front would shift.
void AddUninstallerAndItsShortcut(TInstallationContext& context) {
  context.copyList.insert(context.copyList.begin(), MakeUninstallerItem(context));
  if (!context.sections.uninstallCommand.shortcut) return;
  if (std::optional<TShortcutData> shortcut =
          BuildUninstallShortcut(context, UninstallerFileIndex(context.sections.files)))
    context.shortcutList.push_back(std::move(*shortcut));
}

// The log lines of one copied (or failed and continued) item.
void RecordCopiedFile(TInstallationContext& context, const TCopyData& item) {
  if (item.keptAtUninstall) {
    // Taken off the earlier list as well, or HandleObsoleteFiles would delete the file or carry it
    // into the new log.
    if (context.previousFiles) context.previousFiles->erase(item.targetPath);
    return;
  }
  context.installedFiles.push_back(item.targetPath);
  context.log.WriteLine(item.targetPath);
  const std::string& path = item.targetPath;
  // Windows Help leaves a .gid index beside a help file it has opened, so C:\App\Guide.HLP also
  // logs C:\App\Guide.gid.
  if (path.size() >= 4 && platform::AnsiLowerCase(path.substr(path.size() - 4)) == ".hlp")
    context.log.WriteLine(path.substr(0, path.size() - 4) + ".gid");
}

void CopyFiles(TInstallationContext& context, TSharedFileCounter& sharedFiles, std::uint64_t requiredTotal) {
  if (context.copyList.empty()) return;
  TProgressLine& gauge = context.progress.AddProgressLine("");
  gauge.SetMaximum(static_cast<std::int64_t>(requiredTotal));
  context.fileGauge = &gauge;
  for (TCopyData& item : context.copyList) {
    gauge.SetCaption(context.messages.Format(40, {item.targetPath}));
    try {
      // Looked up before RecordCopiedFile, which may erase this path from the earlier list.
      const bool loggedBefore = context.previousFiles && context.previousFiles->count(item.targetPath) != 0;
      const bool existed = InstallFile(context, item);
      context.progress.RepaintWindows();
      sharedFiles.CountSharedFile(item, existed, loggedBefore);
    } catch (const EAbortInstallation&) {
      throw;
    } catch (const std::exception& error) {
      AskContinueAfterError(context, error.what());
    }
    RecordCopiedFile(context, item);
  }
}

void CreateShortcuts(TInstallationContext& context) {
  const std::size_t shortcuts = context.shortcutList.size();
  if (shortcuts == 0 && context.webShortcutList.empty()) return;
  TProgressLine& gauge = context.progress.AddProgressLine("");
  gauge.SetMaximum(static_cast<std::int64_t>(shortcuts + context.webShortcutList.size()));
  TShellLink shellLink;
  for (std::size_t i = 0; i < shortcuts; ++i) {
    const TShortcutData& shortcut = context.shortcutList[i];
    // A shortcut whose target file has no installed path is skipped, yet the gauge still moves on
    // so that it reaches its maximum.
    if (!InstalledPath(context, shortcut.targetFile).empty()) CreateShortcut(context, shortcut, gauge, shellLink);
    gauge.SetPosition(static_cast<std::int64_t>(i + 1));
    context.progress.ProcessMessages();
  }
  for (std::size_t j = 0; j < context.webShortcutList.size(); ++j) {
    try {
      WriteWebShortcut(context, context.webShortcutList[j]);
    } catch (const std::exception&) {
      // A web shortcut is a convenience: its failures never stop the installation.
    }
    // Continues the count of the first loop: with 3 shortcuts and 2 web shortcuts the positions
    // here are 4 and 5, and 5 is the maximum.
    gauge.SetPosition(static_cast<std::int64_t>(shortcuts + j + 1));
    context.progress.ProcessMessages();
  }
}

// What the earlier installation installed and this one does not: deleted, or carried into the
// new log so that a later uninstall still removes it.
void HandleObsoleteFiles(TInstallationContext& context) {
  if (!context.previousFiles) return;
  TSortedStrings& obsolete = *context.previousFiles;
  // What remains is the difference: an earlier log with a, b and c and a run that installed a and
  // c leave b.
  for (const std::string& installed : context.installedFiles) obsolete.erase(installed);
  if ((context.sections.updateRule.flags & ufRemoveObsolete) && !obsolete.empty()) {
    context.progress.AddProgressLine(context.messages.Message(44)).SetMaximum(static_cast<std::int64_t>(obsolete.size()));
    for (const std::string& path : obsolete) DeleteFileOrAtRestart(context.systemFolders, path);
    return;
  }
  // Written before the phase's section terminator, so these paths belong to the same list as the
  // files just copied.
  for (const std::string& path : obsolete) context.log.WriteLine(path);
}

// A phase's guard: an abort cuts the phase short; any other error is asked about, and Yes goes on
// with the next phase. The section terminator is written either way.
template <class Phase, class Cleanup>
void RunGuardedPhase(TInstallationContext& context, Phase phase, Cleanup cleanup) {
  // The file and registry phases write their own terminator as their last step, so the handlers
  // add one for a phase cut short. An abort raised within the phase, such as No to a question
  // asked while copying, stops here and the next phase still runs.
  try {
    phase();
  } catch (const EAbortInstallation&) {
    cleanup();
    context.log.WriteSectionEnd();
  } catch (const std::exception& error) {
    cleanup();
    context.log.WriteSectionEnd();
    // Asked after the terminator is written: No raises an abort that the handler beside this one
    // does not catch, so it leaves the guard and ends the run with the section already closed.
    AskContinueAfterError(context, error.what());
  }
}

void RunFilePhase(TInstallationContext& context, std::uint64_t requiredTotal) {
  TSharedFileCounter sharedFiles;
  sharedFiles.Open();
  RunGuardedPhase(
      context,
      [&] {
        CopyFiles(context, sharedFiles, requiredTotal);
        CreateShortcuts(context);
        // Closed before the obsolete files are handled; if that step throws, the cleanup calls
        // Close a second time, which it has to tolerate.
        sharedFiles.Close();
        HandleObsoleteFiles(context);
        context.log.WriteSectionEnd();
      },
      [&] { sharedFiles.Close(); });
}

void RunRegistryPhase(TInstallationContext& context, std::uint64_t requiredTotal,
                      std::optional<TUninstallRegistration>& registration) {
  RunGuardedPhase(
      context,
      [&] {
        const std::string& script = context.sections.registryScript;
        if (!script.empty()) {
          TProgressLine& gauge = context.progress.AddProgressLine(context.messages.Message(42));
          gauge.SetMaximum(static_cast<std::int64_t>(script.size()));
          RunRegistryScript(context, gauge);
        }
        // Left empty when the script throws, which makes FinishLog leave the registration and the
        // earlier log alone.
        registration.emplace(context, requiredTotal);
        for (const std::string& entry : context.registryEntries) context.log.WriteLine(entry);
        context.log.WriteSectionEnd();
      },
      [] {});
}

// The log takes the earlier one's place only complete, and the registry names it only then; the
// earlier log in another folder goes last, once nothing names it.
void FinishLog(TInstallationContext& context, const std::optional<TUninstallRegistration>& registration) {
  context.log.Close();
  if (!registration) return;
  registration->Write();
  RemoveReplacedLog(context);
}

void RunRegularInstallation(TInstallationContext& context, const TSpecialFolders& specialFolders,
                            const std::string& previousLogPath) {
  context.applicationFolder = ApplicationFolder(context);
  ChooseLogPath(context, previousLogPath);
  TakeSelectedComponents(context);
  const std::uint64_t requiredTotal = context.UpdateSpaceLabel();
  AddUninstallerAndItsShortcut(context);
  // The log is created in this folder, so the folder has to exist first.
  ForceFolder(context.messages, context.applicationFolder);
  context.log.Create(context.logPath);
  std::optional<TUninstallRegistration> registration;
  // From here on the log is open, so an error that ends the run still completes it with what was
  // recorded so far, and then goes on to RunInstallation.
  try {
    WriteLogHeader(context, specialFolders);
    RunFilePhase(context, requiredTotal);
    RunRegistryPhase(context, requiredTotal, registration);
    RunGuardedPhase(context, [&] { RegisterFileTypes(context); }, [] {});
    RegisterServers(context);
  } catch (...) {
    FinishLog(context, registration);
    throw;
  }
  FinishLog(context, registration);
}

void ShowFatalError(const TInstallationContext& context, const std::string& errorText) {
  const std::string text =
      context.messages.Format(66, {context.product.texts.fullProductTitle}) + "\r\r" + errorText;
  context.questions.ShowFatalError(text);
}

}  // namespace

void AskContinueAfterError(TInstallationContext& context, const std::string& errorText) {
  // Set before the question, so it holds whichever answer is given.
  context.errorsOccurred = true;
  const std::string& title = context.product.texts.fullProductTitle;
  const std::string text = context.messages.Format(66, {title}) + "\r\r" + errorText + "\r\r" +
                           context.messages.Format(67, {title});
  if (!context.questions.AskContinueAfterError(text)) throw EAbortInstallation();
}

TInstallationOutcome RunInstallation(TInstallationContext& context, const TSpecialFolders& specialFolders,
                                     const std::string& previousLogPath) {
  try {
    try {
      if (context.removableDrivePath)
        InstallToRemovableDrive(context);
      else
        RunRegularInstallation(context, specialFolders, previousLogPath);
    } catch (...) {
      // Runs before the outer handlers, so the progress lines are gone when the fatal-error box
      // appears.
      context.progress.RemoveProgressLines();
      throw;
    }
    context.progress.RemoveProgressLines();
    return TInstallationOutcome::Completed;
  } catch (const EAbortInstallation&) {
    return TInstallationOutcome::Aborted;
  } catch (const std::exception& error) {
    ShowFatalError(context, error.what());
    return TInstallationOutcome::Aborted;
  }
}

}  // namespace corvane
