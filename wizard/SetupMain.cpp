/*
 * Assembles the wizard's main window and handles its start and end. The constructor connects the
 * screens, the flow's callbacks and the window's events; FormCreate then opens the package and
 * takes the button captions from its header. Leaving goes through a posted message that closes the
 * form, and the destructor cleans up through FormDestroy. Many members hold references to others,
 * so their declaration order in the class matters.
 */
#include "wizard/SetupMain.h"

#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "platform/Files.h"
#include "platform/Restart.h"
#include "platform/System.h"

namespace corvane {
namespace {

constexpr int kClientWidth = 511;
constexpr int kClientHeight = 302;

}  // namespace

// The TForm base must come before TSetupControls, which creates its controls on it. The callback
// given to package_ uses questions_, a member constructed later, so it must not be called before
// construction ends.
TFormSetup::TFormSetup(std::vector<std::string> arguments)
    : forms::TForm("TFormSetup"),
      TSetupControls(static_cast<forms::TForm&>(*this)),
      arguments_(std::move(arguments)),
      package_([this](std::int64_t volume) { questions_.PromptForVolume(volume); }),
      expander_(systemFolders_, specialFolders_, systemFolderList_, package_.PackagePath(), removableDrivePath_,
                header_.removableDriveFolder),
      progressLines_(*this, LabelIdentity),
      welcome_({*this, *this, header_.messages, settings_.product}),
      components_({*this, header_.messages, sections_, removableDrivePath_, gradient_,
                   [this](std::uint64_t required) { return MeasureTargetDrive(required); }}),
      completion_(*this, header_.messages),
      aborted_(*this, header_.messages),
      flow_(*this, {[this](TTrigger trigger) { Press(trigger); }, [this] { BtnExitClick(); },
                    [this] { BtnDoneClick(); }, [this] { BtnRebootNowClick(); },
                    [this] { BtnPrintClick(); }}) {
  SetClientSize(kClientWidth, kClientHeight);
  TextPrinter.SetFont({.Name = "Arial", .Size = 10});
  OnPaint = [this](forms::TCanvas& canvas) { gradient_.Paint(canvas); };
  // Whatever ends the wizard (done, exit, the close box) takes the backdrop with it.
  OnClose = [this] {
    // There may be no backdrop, in which case background_ is empty.
    if (background_) background_->Close();
  };
}

// The destructor body runs while the members still exist, which the cleanup relies on.
TFormSetup::~TFormSetup() { FormDestroy(); }

// The first stage placed this program in a temporary location for one run. Its folder stays: it
// may be the system's temporary folder.
void TFormSetup::DeleteOwnExecutable() const {
  const std::string self = platform::OwnExecutablePath();
  if (!platform::FileExists(self)) return;
  // The folders are still empty when the run ended before they were resolved, so they are looked
  // up here.
  DeleteNowOrAtRestart(systemFolders_.windows.empty() ? ResolveSystemFolders() : systemFolders_, self);
}

std::string TFormSetup::ChooseTempFolder() const {
  std::string folder = platform::TempPath();
  // Without a temporary path the folder of this program serves instead.
  if (folder.empty()) folder = ExtractFilePath(platform::OwnExecutablePath());
  return AddTrailingBackslash(folder);
}

void TFormSetup::FormCreate() {
  forms::Application().OnHint = [this](const std::string& hint) { LabelHint.SetCaption(hint); };
  tempFolder_ = ChooseTempFolder();
  supportFiles_.emplace(tempFolder_);
  // Needs at least two arguments, the second naming the package. The header can be read only once
  // the package is open, and the captions below come from that header.
  package_.OpenPackage(arguments_[1]);
  header_ = ReadHeader(package_);
  BtnBack.SetCaption(header_.messages.Message(28));
  BtnProceed.SetCaption(header_.messages.Message(29));
  BtnAbort.SetCaption(header_.messages.Message(30));
  CheckComponentsDetail.SetCaption(header_.messages.Message(38));
}

void TFormSetup::FormDestroy() {
  background_.reset();
  // The handler captures this form, so it must not stay on the application object once the form is
  // gone.
  forms::Application().OnHint = nullptr;
  // The library must be gone before its file can be deleted.
  supportDll_.Unload();
  package_.Close();
  // Empty when FormCreate did not get as far as creating it.
  if (supportFiles_) supportFiles_->DeleteExtractedFiles();
  DeleteOwnExecutable();
}


void TFormSetup::BtnDoneClick() {
  // Finishes before the close message is even posted, so the form and its handle are still there
  // for the actions.
  RunAfterInstallationActions(sections_.finishOptions, specialFolders_, sections_.files, expander_, Handle());
  BtnExitClick();
}

void TFormSetup::BtnPrintClick() { TextPrinter.Print(MemoLicense.Lines(), ""); }

// Posting lets the click handler return before HandleMessage closes the form.
void TFormSetup::BtnExitClick() { forms::Application().PostMessage(*this, kCloseMessage); }

void TFormSetup::BtnRebootNowClick() {
  platform::RestartWindows();
  // Leaves by Terminate, not by the close message that the other exits post.
  forms::Application().Terminate();
}

void TFormSetup::HandleMessage(std::uint32_t message, std::uintptr_t, std::intptr_t) {
  if (message == kCloseMessage) Close();
}

bool TFormSetup::CloseQuery() { return !installing_; }

}  // namespace corvane
