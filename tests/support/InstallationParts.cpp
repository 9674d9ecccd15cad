/*
 * Prepares the folders and the log that installation tests share, and hands back the logged lines.
 */
#include "support/InstallationParts.h"

#include <gtest/gtest.h>

#include "folders/Paths.h"
#include "folders/SystemFolders.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "support/TextLines.h"

namespace corvane::test {

std::string InstallationParts::UseFreshMachine(const std::string& machineIni) {
  // The qualifier is needed: inside the class the plain name means this method, which would call
  // itself.
  const std::string folder = test::UseFreshMachine(machineIni);
  // Resolved after the switch, so that the folders are those of the new machine.
  systemFolders = ResolveSystemFolders();
  return folder;
}

void InstallationParts::UseApplicationFolder(const std::string& folder) {
  specialFolders.Add("%APPFOLDER%", {"Program folder", folder, false});
  context.applicationFolder = folder;
}

void InstallationParts::OpenLog(const std::string& path) {
  // A failed assertion leaves only this method, with the log still unopened.
  ASSERT_TRUE(CreateFolderChain(ExtractFilePath(path))) << path;
  context.logPath = path;
  context.log.Create(path);
}

std::vector<std::string> InstallationParts::LogLines() {
  // Closed before reading, so that the file is complete.
  context.log.Close();
  return EndedLines(ReadMachineFile(context.logPath), "\r\n");
}

}  // namespace corvane::test
