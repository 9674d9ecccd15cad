#pragma once
// The prerequisites, the installation driver's first step on every start: the .NET Framework the
// package asks for, then each prerequisite component in turn. A missing one gets a page on the
// main window that names it and starts its installer (beside the package, or extracted from it
// into the temporary folder) or links to its download page; the page's Proceed, pressed by the
// user or by the timer once the installer has ended, starts the driver again when the
// prerequisite is detected.

#include <cstddef>
#include <functional>
#include <string>

#include "folders/PlaceholderExpander.h"
#include "package/MessageTable.h"
#include "package/PackageStream.h"
#include "package/TesselTypes.h"
#include "platform/Process.h"
#include "platform/forms/Timer.h"
#include "wizard/SetupControls.h"
#include "wizard/URLLabel.h"

namespace corvane {

struct TPrerequisiteContext {
  forms::TForm& form;
  TSetupControls& controls;
  const TMessageTable& messages;
  TPackageStream& package;
  const TPrerequisites& prerequisites;
  const TPlaceholderExpander& expander;
  const std::string& tempFolder;  // with its trailing backslash, once the form is created
  const bool& silent;
  std::function<void()> restartDriver;
};

class TPrerequisitePage {
 public:
  explicit TPrerequisitePage(TPrerequisiteContext context);
  ~TPrerequisitePage();
  TPrerequisitePage(const TPrerequisitePage&) = delete;
  TPrerequisitePage& operator=(const TPrerequisitePage&) = delete;

  // True when the installation may begin; false when a page stops the driver (in silent mode
  // only the .NET page does).
  bool CheckPrerequisites();

  // The component being handled; it only ever grows, so a restarted driver resumes there.
  std::size_t PrerequisiteIndex() const { return index_; }
  const std::string& InstallerPath() const { return installerPath_; }

  TURLLabel& Label3rdPartyURL;
  forms::TTimer Timer3rdParty;

 private:
  bool ShowDotNetPage();
  void DotNetProceed();
  bool ShowPrerequisitePage();
  void PrerequisiteProceed();
  // Beside the package first, else extracted from the package: true when an installer was started.
  bool FindAndRunInstaller(const std::string& fileName, std::int32_t offset, std::int32_t size);
  void ExtractStoredInstaller(std::int32_t offset, std::int32_t size);
  void RunInstaller();
  void Timer3rdPartyTimer();
  void ShowDownloadLink(const std::string& address, const std::string& target);
  void ShowPage(const std::string& firstLine, std::function<void()> proceed);
  // Detected: the page goes, with an installer copy extracted for it.
  void ClosePage();
  void ForgetInstallerProcess();

  TPrerequisiteContext context_;
  std::string installerPath_;
  std::string installerParameters_;
  platform::ProcessHandle installerProcess_ = 0;
  bool extracted_ = false;  // the installer path is a copy this run extracted
  std::size_t index_ = 0;
};

}  // namespace corvane
