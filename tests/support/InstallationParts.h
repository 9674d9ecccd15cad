#pragma once
// What a regular installation's context refers to, owned in one place, and the context over it,
// for the tests of single engine steps. The package stream is not opened; the test fills the
// sections, messages, product and special folders it needs. The expander reads `packagePath` and
// the removable-drive fields by reference, so a test may change them later.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/InstallationContext.h"
#include "folders/SpecialFolders.h"
#include "folders/SystemFolderList.h"
#include "platform/forms/Forms.h"
#include "support/ComponentFolders.h"
#include "wizard/FormQuestions.h"

namespace corvane::test {

struct InstallationParts {
  explicit InstallationParts(TProgressDisplay& progress) : progress(progress) {}
  InstallationParts(const InstallationParts&) = delete;
  InstallationParts& operator=(const InstallationParts&) = delete;

  // Puts a fresh machine in use (see test::UseFreshMachine) and takes its system folders;
  // returns the machine's folder.
  std::string UseFreshMachine(const std::string& machineIni = "");
  // %APPFOLDER% names `folder`, the run's application folder.
  void UseApplicationFolder(const std::string& folder);
  // Creates the log at `path`, with the folders it lies in.
  void OpenLog(const std::string& path);
  // Closes the log and returns its lines; fails the test unless every line ends with CR LF.
  std::vector<std::string> LogLines();

  TPackageStream package;
  TPackageSections sections;
  TSupportFiles supportFiles{"C:\\Users\\user\\AppData\\Local\\Temp\\"};
  TMessageTable messages;
  TProductIdentity product;
  TSystemFolders systemFolders;
  TSpecialFolders specialFolders;
  TSystemFolderList systemFolderList;
  std::string packagePath = "D:\\Setup\\Setup.exe";
  bool removableDrivePath = false;
  std::string removableDriveFolder;
  TPlaceholderExpander expander{systemFolders, specialFolders,     systemFolderList,
                                packagePath,   removableDrivePath, removableDriveFolder};
  TProgressDisplay& progress;
  // The engine's boxes go to the machine as the main form shows them, with an empty caption.
  forms::TForm questionsOwner{"TFormSetup"};
  TFormQuestions questions{questionsOwner, messages};
  TInstallationContext context{.package = package,
                               .sections = sections,
                               .supportFiles = supportFiles,
                               .messages = messages,
                               .product = product,
                               .expander = expander,
                               .systemFolders = systemFolders,
                               .progress = progress,
                               .questions = questions};
};

}  // namespace corvane::test
