#include "uninstall/Uninstallation.h"

#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "platform/Process.h"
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

std::string FolderOf(const std::string& path) { return RemoveTrailingBackslash(ExtractFilePath(path)); }

// A logged folder's path without its shared mark and trailing backslash; "" when it is no path.
std::string LoggedFolderPath(const TLoggedFolder& folder) {
  std::string path = folder.path;
  if (!path.empty() && path.front() == kSharedMark) path.erase(0, 1);
  return IsUsableLogLine(path) && IsAbsolutePath(path) ? RemoveTrailingBackslash(path) : "";
}

class TUninstallation {
 public:
  TUninstallation(const TPreviousLog& log, const std::string& logPath)
      : log_(log), logPath_(logPath), productName_(log.product ? log.product->name : ""),
        systemFolders_(ResolveSystemFolders()), files_(systemFolders_) {}

  void RunProductCommand() const {
    if (!log_.product) return;
    const std::string& command = log_.product->uninstallCommand;
    if (!command.empty() && IsUsableLogLine(command)) platform::RunProcessAndWait(command);
  }

  void RemoveFiles(TUninstallProgress& progress) {
    for (std::size_t i = 0; i < log_.loggedFiles.size(); ++i) {
      RemoveFile(log_.loggedFiles[i], i == 0);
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
    RemoveRegistration(productName_);
  }

  void RemoveLog() {
    if (DeleteNowOrAtRestart(systemFolders_, logPath_)) emptied_.push_back(FolderOf(logPath_));
  }

  void RemoveFolders() const {
    std::string applicationFolder;
    std::vector<std::string> folders = emptied_;
    for (const TLoggedFolder& folder : log_.folders) {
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
    if (outcome == TFileOutcome::Failed) itemsLeft_.push_back(path);
    if (outcome == TFileOutcome::Removed) emptied_.push_back(FolderOf(path));
  }

  const TPreviousLog& log_;
  const std::string logPath_;
  const std::string productName_;
  const TSystemFolders systemFolders_;
  TFileRemover files_;
  std::vector<std::string> emptied_;  // the folders of the files removed
  std::vector<std::string> itemsLeft_;
};

}  // namespace

std::vector<std::string> Uninstall(const TPreviousLog& log, const std::string& logPath, const TUninstallTexts& texts,
                                   TUninstallProgress& progress) {
  TUninstallation uninstallation(log, logPath);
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
  uninstallation.RemoveFolders();
  return uninstallation.ItemsLeft();
}

}  // namespace corvane
