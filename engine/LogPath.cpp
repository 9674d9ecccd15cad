/*
 * Picks the log's path for this run and removes the earlier log it supersedes. ChooseLogPath sets
 * logPath and, when the earlier log lies elsewhere, replacedLogPath, which RemoveReplacedLog acts
 * on at the end of the run.
 */
#include "engine/LogPath.h"

#include "engine/InstallLog.h"
#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace corvane {
namespace {

// The folder must end in a backslash, as ExtractFilePath keeps it; case is ignored, and a log in a
// subfolder does not count.
bool LiesInFolder(const std::string& path, const std::string& folderWithBackslash) {
  return platform::AnsiCompareText(ExtractFilePath(path), folderWithBackslash) == 0;
}

// A folder of the name would make the log's creation fail just as a file would block it.
bool NameTaken(const std::string& path) { return platform::FileAttributes(path) != platform::attrInvalid; }

std::string UnusedLogPath(const std::string& folderWithBackslash) {
  std::string path = folderWithBackslash + "Tessel.log";
  // With Tessel.log and Tessel2.log taken, the loop stops at Tessel3.log.
  for (int number = 2; NameTaken(path); ++number)
    path = folderWithBackslash + "Tessel" + std::to_string(number) + ".log";
  return path;
}

}  // namespace

void ChooseLogPath(TInstallationContext& context, const std::string& previousLogPath) {
  const std::string folder = AddTrailingBackslash(context.applicationFolder);
  if (!previousLogPath.empty() && LiesInFolder(previousLogPath, folder)) {
    context.logPath = previousLogPath;
    return;
  }
  // Empty without an earlier log, and RemoveReplacedLog then does nothing.
  context.replacedLogPath = previousLogPath;
  context.logPath = UnusedLogPath(folder);
}

void RemoveReplacedLog(const TInstallationContext& context) {
  if (context.replacedLogPath.empty()) return;
  RemoveUnfinishedLogs(context.replacedLogPath);
  DeleteFileOrAtRestart(context.systemFolders, context.replacedLogPath);
}

}  // namespace corvane
