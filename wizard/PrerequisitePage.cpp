/*
 * Checks the prerequisites before an installation and, for a missing one, starts its installer or
 * offers a link and puts up a page. The check then returns false and the driver stops; Proceed
 * repeats the detection and, once it succeeds, clears the page and restarts the driver, which runs
 * the check again. Outside silent mode the installer's process handle is kept and polled by a
 * timer that clicks Proceed when the process has ended. The installer path, the extracted flag and
 * the handle are shared by these steps and reset when the page closes.
 */
#include "wizard/PrerequisitePage.h"

#include "folders/Paths.h"
#include "lifecycle/DotNetDetection.h"
#include "lifecycle/InstallerCommand.h"
#include "lifecycle/PrerequisiteDetection.h"
#include "package/FileNameRules.h"
#include "package/StoredBlob.h"
#include "platform/Files.h"

namespace corvane {
namespace {

constexpr unsigned kWatchInterval = 1000;

}  // namespace

TPrerequisitePage::TPrerequisitePage(TPrerequisiteContext context)
    : Label3rdPartyURL(context.form.Add<TURLLabel>("Label3rdPartyURL")), context_(std::move(context)) {
  Label3rdPartyURL.SetBounds(7, 168, 498, 13);
  Label3rdPartyURL.SetAutoSize(false);
  Label3rdPartyURL.SetAlignment(forms::taCenter);
  Label3rdPartyURL.SetShowAccelChar(false);
  Label3rdPartyURL.SetVisible(false);
  Timer3rdParty.SetEnabled(false);
  Timer3rdParty.SetInterval(kWatchInterval);
  // The callback holds this object's address, so the object must not be copied or moved while the
  // timer lives.
  Timer3rdParty.OnTimer = [this] { Timer3rdPartyTimer(); };
}

TPrerequisitePage::~TPrerequisitePage() { ForgetInstallerProcess(); }

bool TPrerequisitePage::CheckPrerequisites() {
  // Tested afresh on every start, since index_ covers only the third-party components.
  if (context_.prerequisites.dotNetVersions != 0 && !ShowDotNetPage()) return false;
  // In silent mode the loop goes on past a component that is still missing; an installer started
  // for it has already been waited for in RunInstaller.
  for (; index_ < context_.prerequisites.thirdParties.size(); ++index_)
    if (!ShowPrerequisitePage() && !context_.silent) return false;
  return true;
}

bool TPrerequisitePage::ShowDotNetPage() {
  const TPrerequisites& prerequisites = context_.prerequisites;
  if (IsDotNetInstalled(prerequisites.dotNetVersions)) return true;
  const std::string version = RequiredDotNetVersion(prerequisites.dotNetVersions);
  // The parameters are shared with the component installers, and the .NET installer runs without
  // any.
  installerParameters_.clear();
  const bool started = FindAndRunInstaller(prerequisites.dotNetInstallerName, prerequisites.dotNetInstallerOffset,
                                           prerequisites.dotNetInstallerSize);
  if (started) {
    context_.controls.LabelReboot.SetCaption(context_.messages.Message(87));
    context_.controls.LabelReboot.Show();
  } else if (!prerequisites.dotNetDownloadAddress.empty()) {
    ShowDownloadLink(prerequisites.dotNetDownloadAddress,
                     DotNetDownloadTarget(prerequisites.dotNetDownloadAddress, version));
  }
  // Shown even when there is neither an installer nor a link, so the driver stops until .NET is
  // detected.
  ShowPage(context_.messages.Format(86, {version}), [this] { DotNetProceed(); });
  return false;
}

void TPrerequisitePage::DotNetProceed() {
  // Still missing: the page stays as it is and Proceed can be pressed again.
  if (!IsDotNetInstalled(context_.prerequisites.dotNetVersions)) return;
  ClosePage();
  context_.restartDriver();
}

bool TPrerequisitePage::ShowPrerequisitePage() {
  const T3rdParty& component = context_.prerequisites.thirdParties[index_].object;
  const bool detectable = HasDetection(component);
  // A component without detection cannot count as installed here, so it goes on to its installer
  // or link.
  if (detectable && IsPrerequisiteInstalled(component, context_.expander)) return true;
  if (!component.installerFileName.empty()) installerParameters_ = component.installerParameters;
  if (FindAndRunInstaller(component.installerFileName, component.installerOffset, component.installerSize)) {
    context_.controls.LabelReboot.SetCaption(context_.messages.Message(87));
    context_.controls.LabelReboot.Show();
  } else if (!component.downloadAddress.empty()) {
    ShowDownloadLink(component.downloadAddress, component.downloadAddress);
  } else if (!detectable) {
    return true;  // nothing to install and nothing to check
  }
  ShowPage(context_.messages.Format(89, {component.name}), [this] { PrerequisiteProceed(); });
  return false;
}

void TPrerequisitePage::PrerequisiteProceed() {
  if (!IsPrerequisiteInstalled(context_.prerequisites.thirdParties[index_].object, context_.expander)) return;
  ClosePage();
  // Moves on before the restart, so that the driver resumes at the next component.
  ++index_;
  context_.restartDriver();
}

bool TPrerequisitePage::FindAndRunInstaller(const std::string& fileName, std::int32_t offset, std::int32_t size) {
  // Reset before any return, so that a refused name leaves no path or flag from the previous
  // installer.
  installerPath_.clear();
  extracted_ = false;
  // A name with a folder, a drive or ".." would start or write a program elsewhere.
  if (!IsPlainFileName(fileName)) return false;
  const std::string beside = AddTrailingBackslash(ExtractFilePath(context_.package.PackagePath())) + fileName;
  if (platform::FileExists(beside)) {
    installerPath_ = beside;
  } else if (offset >= 1) {
    installerPath_ = context_.tempFolder + fileName;
    ExtractStoredInstaller(offset, size);
    extracted_ = true;
  } else {
    return false;
  }
  RunInstaller();
  // RunInstaller clears the path when the process could not be started, so a path still set means
  // that it was.
  return !installerPath_.empty();
}

void TPrerequisitePage::ExtractStoredInstaller(std::int32_t offset, std::int32_t size) {
  CopyStoredBlob(context_.package, offset, size, installerPath_);
}

void TPrerequisitePage::RunInstaller() {
  // A handle from an earlier start is given up before installerProcess_ takes a new one.
  ForgetInstallerProcess();
  const platform::ProcessHandle process =
      platform::StartProcess(InstallerCommandLine(installerPath_, installerParameters_));
  if (process == 0) {
    installerPath_.clear();
    return;
  }
  // With no page to wait on, the run blocks here until the installer ends, and the timer is not
  // needed.
  if (context_.silent) {
    platform::WaitForProcess(process);
    platform::CloseProcess(process);
    return;
  }
  installerProcess_ = process;
  Timer3rdParty.SetEnabled(true);
}

// The exit code is not judged: only the detection decides whether the page may go.
void TPrerequisitePage::Timer3rdPartyTimer() {
  if (installerProcess_ == 0) {
    Timer3rdParty.SetEnabled(false);
    return;
  }
  std::uint32_t code = 0;
  // A failed query counts as still running, and the next tick asks again.
  if (!platform::QueryExitCode(installerProcess_, code) || code == platform::kStillActive) return;
  // Stopped before the click: Proceed may leave the page up, and a running timer would click again
  // at each tick.
  Timer3rdParty.SetEnabled(false);
  context_.controls.BtnProceed.Click();
}

void TPrerequisitePage::ShowDownloadLink(const std::string& address, const std::string& target) {
  context_.controls.LabelReboot.SetCaption(context_.messages.Message(88));
  context_.controls.LabelReboot.Show();
  Label3rdPartyURL.SetCaption(address);
  Label3rdPartyURL.SetURL(target);
  forms::TFont font = context_.form.Font();
  font.Color = forms::clBlue;
  font.Style = forms::fsUnderline;
  Label3rdPartyURL.SetFont(font);
  Label3rdPartyURL.Show();
}

void TPrerequisitePage::ShowPage(const std::string& firstLine, std::function<void()> proceed) {
  TSetupControls& controls = context_.controls;
  controls.LabelDone.SetCaption(firstLine);
  controls.LabelDone.Show();
  // The flow has handed over for good: the proceed button serves the page from now on.
  controls.BtnProceed.OnClick = std::move(proceed);
  SetVisible({&controls.BtnProceed, &controls.BtnAbort}, true);
}

void TPrerequisitePage::ClosePage() {
  // Only a copy extracted for this page is deleted; an installer found beside the package stays.
  // The path is needed here, so it is cleared afterwards.
  if (extracted_) platform::RemoveFile(installerPath_);
  extracted_ = false;
  installerPath_.clear();
  ForgetInstallerProcess();
  TSetupControls& controls = context_.controls;
  SetVisible({&controls.LabelDone, &controls.LabelReboot, &Label3rdPartyURL, &controls.BtnBack, &controls.BtnProceed,
              &controls.BtnAbort},
             false);
}

// Zero stands for no process, so repeated calls from the page, the next start and the destructor
// close a handle only once.
void TPrerequisitePage::ForgetInstallerProcess() {
  if (installerProcess_ != 0) platform::CloseProcess(installerProcess_);
  installerProcess_ = 0;
}

}  // namespace corvane
