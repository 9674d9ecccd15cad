/*
 * Undoes an installation from its parsed log. Uninstall builds one TUninstallation, which holds
 * the log file open, and calls its steps in a fixed order. The file and log steps note the folders
 * they took something from, and the folder step at the end adds the logged folders to these and
 * tries them all. Files and registry entries that could not be removed gather in a second list,
 * which goes back to the caller.
 */
#include "uninstall/Uninstallation.h"

#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/SystemErrors.h"
#include "platform/Text.h"
#include "uninstall/FileRemoval.h"
#include "uninstall/FileTypeRestore.h"
#include "uninstall/FolderCleanup.h"
#include "uninstall/LogLineCheck.h"
#include "uninstall/RegistryEntryRemoval.h"
#include "uninstall/ServerRemoval.h"

namespace corvane {
namespace {

constexpr const char* kApplicationFolder = "%APPFOLDER%";
constexpr char kSharedMark = '*';

// Appended to the log's whole path, so "C:\App\install.log" has its journal in
// "C:\App\install.log.removed".
constexpr const char* kJournalSuffix = ".removed";

// Held open for writing while the uninstallation runs, which another uninstaller of the same log
// cannot do at the same time: two runs would lower the shared counts twice.
std::optional<platform::File> HoldLog(const std::string& logPath) {
  std::optional<platform::File> hold =
      platform::File::TryOpen(logPath, platform::File::Access::Write, platform::File::Disposition::OpenExisting);
  // Read straight after the open, before another system call can replace the error code.
  const std::uint32_t error = platform::LastError();
  // Only a sharing violation ends the run. After any other failure the empty result is returned
  // and the uninstallation goes on without a hold.
  if (!hold && error == platform::errSharingViolation) throw EInOutError(platform::ErrorText(error), error);
  return hold;
}

std::string FolderOf(const std::string& path) { return RemoveTrailingBackslash(ExtractFilePath(path)); }

// A logged folder's path without its shared mark and trailing backslash; "" when it is no path.
std::string LoggedFolderPath(const TLoggedFolder& folder) {
  std::string path = folder.path;
  // The mark must go before the check for an absolute path, which has to see the drive first:
  // "*C:\Shared\" becomes "C:\Shared\" here and "C:\Shared" below.
  if (!path.empty() && path.front() == kSharedMark) path.erase(0, 1);
  return IsUsableLogLine(path) && IsAbsolutePath(path) ? RemoveTrailingBackslash(path) : "";
}

class TUninstallation {
 public:
  TUninstallation(const TPreviousLog& log, const std::string& logPath)
      : log_(log), logPath_(logPath), productName_(log.product ? log.product->name : ""),
        logHold_(HoldLog(logPath)), systemFolders_(ResolveSystemFolders()), journal_(logPath + kJournalSuffix),
        files_(systemFolders_, journal_) {}

  void RunProductCommand() const {
    if (!log_.product) return;
    const std::string& command = log_.product->uninstallCommand;
    // The wait keeps the later steps from removing files while the product's own command still
    // runs.
    if (!command.empty() && IsUsableLogLine(command)) platform::RunProcessAndWait(command);
  }

  void RemoveFiles(TUninstallProgress& progress) {
    for (std::size_t i = 0; i < log_.loggedFiles.size(); ++i) {
      RemoveFile(log_.loggedFiles[i], i == 0);
      // Steps for lines that were passed over too, so that the count reaches the total given to
      // BeginStage.
      progress.Step();
    }
  }

  void RemoveRegistryEntries(TUninstallProgress& progress) {
    if (log_.registryEntries) {
      for (const std::string& entry : *log_.registryEntries) {
        if (RemoveLoggedRegistryEntry(entry) == TRemoval::Failed) itemsLeft_.push_back(entry);
        progress.Step();
      }
    }
    // Runs even when the log has no registry entries at all.
    RemoveRegistration(productName_);
  }

  void RemoveLog() {
    // Our own handle has to be closed first, since an open file may refuse to be deleted.
    logHold_.reset();
    if (DeleteNowOrAtRestart(systemFolders_, logPath_)) emptied_.push_back(FolderOf(logPath_));
    journal_.Remove();
  }

  void RemoveFolders() const {
    std::string applicationFolder;
    // Starts from the folders noted so far. A folder is in the list once for each file removed
    // from it, and a logged folder that is no usable path goes in as "".
    std::vector<std::string> folders = emptied_;
    for (const TLoggedFolder& folder : log_.folders) {
      // The application folder is passed on separately from the others; it stays "" when the log
      // names none.
      if (platform::AnsiCompareText(folder.name, kApplicationFolder) == 0) {
        applicationFolder = LoggedFolderPath(folder);
      } else {
        folders.push_back(LoggedFolderPath(folder));
      }
    }
    RemoveFoldersLeftEmpty(applicationFolder, folders, systemFolders_);
  }

  std::vector<std::string> ItemsLeft() const { return itemsLeft_; }

 private:
  // The files section's first line is the uninstaller itself.
  void RemoveFile(const std::string& path, bool isUninstaller) {
    if (!IsUsableLogLine(path) || !IsAbsolutePath(path)) return;
    const TFileOutcome outcome = isUninstaller ? files_.RemoveUninstaller(path, productName_) : files_.Remove(path);
    // An outcome other than Failed or Removed lands in neither list.
    if (outcome == TFileOutcome::Failed) itemsLeft_.push_back(path);
    if (outcome == TFileOutcome::Removed) emptied_.push_back(FolderOf(path));
  }

  // A reference, so the log must outlive this object.
  const TPreviousLog& log_;
  const std::string logPath_;
  const std::string productName_;
  // Members are initialised in the order declared here. The hold comes before the journal and the
  // file remover, so a log in use throws before either is made.
  std::optional<platform::File> logHold_;
  const TSystemFolders systemFolders_;
  TCountJournal journal_;
  // Built from systemFolders_ and journal_, and so must stay declared after both.
  TFileRemover files_;
  std::vector<std::string> emptied_;  // the folders of the files removed
  std::vector<std::string> itemsLeft_;
};

}  // namespace

std::vector<std::string> Uninstall(const TPreviousLog& log, const std::string& logPath, const TUninstallTexts& texts,
                                   TUninstallProgress& progress) {
  TUninstallation uninstallation(log, logPath);
  // Two servers and ten files make twelve steps; the file types are restored within this stage
  // without being counted.
  progress.BeginStage(texts.removingFiles, log.servers.size() + log.loggedFiles.size());
  uninstallation.RunProductCommand();
  for (const std::string& server : log.servers) {
    UnregisterLoggedServer(server);
    progress.Step();
  }
  for (const TLoggedFileType& fileType : log.fileTypes) RestoreFileType(fileType);
  uninstallation.RemoveFiles(progress);
  progress.BeginStage(texts.removingRegistry, log.registryEntries ? log.registryEntries->size() : 0);
  uninstallation.RemoveRegistryEntries(progress);
  uninstallation.RemoveLog();
  // Has to follow RemoveFiles and RemoveLog, which both add folders to try.
  uninstallation.RemoveFolders();
  return uninstallation.ItemsLeft();
}

}  // namespace corvane
