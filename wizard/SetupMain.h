#pragma once
// TFormSetup: the main window and the composition root of a run. It owns the package, the header
// and everything read from it; the work itself is done by the focused classes it holds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wizard/ProgressLines.h"
#include "wizard/SupportDll.h"
#include "engine/SortedStrings.h"
#include "folders/PlaceholderExpander.h"
#include "folders/SpecialFolders.h"
#include "folders/SystemFolderList.h"
#include "folders/SystemFolders.h"
#include "package/PackageHeader.h"
#include "package/PackageStream.h"
#include "package/ProductIdentity.h"
#include "package/SetupSettings.h"
#include "package/Sections.h"
#include "package/SupportFiles.h"
#include "platform/forms/Forms.h"
#include "previous/PreviousInstallation.h"
#include "wizard/AbortedScreen.h"
#include "wizard/Background.h"
#include "wizard/CompletionScreen.h"
#include "wizard/ComponentScreen.h"
#include "wizard/DiskSpace.h"
#include "wizard/DriveScreen.h"
#include "wizard/FileTypeScreen.h"
#include "wizard/FolderScreen.h"
#include "wizard/FlowTable.h"
#include "wizard/FormQuestions.h"
#include "wizard/Gradient.h"
#include "wizard/LicenseScreen.h"
#include "wizard/PrerequisitePage.h"
#include "wizard/ReadmeScreen.h"
#include "wizard/ScreenFlow.h"
#include "wizard/ScreenRows.h"
#include "wizard/SetupControls.h"
#include "wizard/TextPrinter.h"
#include "wizard/WelcomeScreen.h"

namespace corvane {

// Exit codes of a run beyond 0 (a completed installation, or the wizard left before installing)
// and kExitCodeError.
inline constexpr int kExitCodeAborted = 2;
inline constexpr int kExitCodeFileErrorsIgnored = 3;

// The private message whose handler closes the main window.
inline constexpr std::uint32_t kCloseMessage = 0x401;
// The About entry of the system menu.
inline constexpr std::uint32_t kAboutCommand = 1;

// The screens' controls are the form's own (TSetupControls), so tests and screens name them alike.
class TFormSetup : public forms::TForm, public TSetupControls {
 public:
  explicit TFormSetup(std::vector<std::string> arguments);
  ~TFormSetup() override;

  // Prepares the temporary folder, opens the package and reads its header. Raises on failure.
  void FormCreate();
  // Wizard mode: builds the welcome screen and reads the special-folder and background tokens.
  void FormShow();
  // The welcome screen with its tokens, support files and rights test. Silent mode builds it with
  // the form never shown.
  void BuildWelcomeScreen();
  // The special folders' defaults, then (with the background flag) the background image.
  void PrepareFoldersAndBackground();
  // Loads the support DLL, resolves the folders and reads the rest of the package.
  void StartSetup();
  // Set once by silent mode: no background window, no completion screen.
  void MarkSilent() { silent_ = true; }
  bool RefusedBySupportDll() const { return refusedBySupportDll_; }
  // The drive screen's choice: the installation copies the files into `folder` (a drive's root and
  // a folder on it, without a trailing backslash) instead of installing the product; the
  // components' folders are expanded again into it.
  void ChooseRemovableDriveFolder(const std::string& folder);
  // Hands over to the installation driver, then to the completion or the aborted screen. A
  // missing prerequisite stops it first; its page starts it again.
  void RunInstallation();

  // A flow button pressed on the screen shown now: the next screen as the flow table has it.
  void Press(TTrigger trigger);
  TScreen Screen() const { return screen_; }
  // Before the licence or the hand-over: true when the target drive has room enough, or when the
  // user answers the question about it with Yes.
  bool CheckDiskSpace();

  // The end of a run.
  void FinishInstallation();
  void ShowAbortedScreen();
  void BtnDoneClick();
  void BtnExitClick();
  void BtnRebootNowClick();
  // Prints what the text box shows (the readme or the licence).
  void BtnPrintClick();
  void HandleMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  // Closing is refused while an installation runs.
  bool CloseQuery() override;
  bool Installing() const { return installing_; }

  bool InstallationAllowed() const { return installationAllowed_; }
  // The update-only rule forbids installing over what this machine has.
  bool RefusedByUpdateRule() const { return refusedByUpdateRule_; }
  // The welcome screen's lines about an earlier installation, in their order.
  const std::vector<forms::TLabel*>& NoticeLabels() const { return welcome_.NoticeLabels(); }
  // The process's exit code once the run is over.
  int ExitCode() const { return exitCode_; }

  const TPackageHeader& Header() const { return header_; }
  const TProductIdentity& Product() const { return settings_.product; }
  const TSetupSettings& Settings() const { return settings_; }
  const std::string& TempFolder() const { return tempFolder_; }
  const TSupportFiles& SupportFiles() const { return *supportFiles_; }
  const TSpecialFolders& SpecialFolders() const { return specialFolders_; }
  const TSystemFolders& SystemFolders() const { return systemFolders_; }
  const TPackageSections& Sections() const { return sections_; }
  const TPlaceholderExpander& Expander() const { return expander_; }
  // The window's gradient, which the screens tint their checkboxes to.
  const TWindowGradient& WindowGradient() const { return gradient_; }
  // The backdrop behind the wizard: only in wizard mode with the header's background flag.
  const TFormBackground* Background() const { return background_ ? &*background_ : nullptr; }
  bool ReadmePresent() const { return readmePresent_; }
  const TPrerequisitePage& Prerequisites() const { return prerequisites_; }

  // Arial 10 point, margins of an inch.
  TTextPrinter TextPrinter;

 private:
  void FormDestroy();
  void DeleteOwnExecutable() const;
  std::string ChooseTempFolder() const;
  void ShowAboutBox();

  // The flow's steps.
  TFlowFacts FlowFacts() const;
  TWelcomeColumnFlags ColumnFlags() const;
  std::string SupportFilePath(TSupportFileRole role) const;
  void OpenScreen(TScreen screen, bool extendedComponents);
  void HideScreen(TScreen screen);
  void OpenReadmeWithShell();
  void OpenDriveScreen();
  // The drive screen's Proceed: the selected drive and the typed folder become the installation's
  // folder. False (after telling the user) when no drive is selected.
  bool TakeChosenDrive();
  // Back on the welcome screen the installation is a regular one again.
  void LeaveRemovableDrivePath();
  // The drive the files go to, with its free space and the required total; nothing when the
  // target folder names no drive.
  std::optional<TDiskSpaceFacts> MeasureTargetDrive(std::uint64_t required) const;
  // What Proceed takes from the screen shown before it leaves; false keeps the flow there.
  bool TakeChoices();
  void OpenFolderScreen();
  // The folder screen's Proceed: every row's folder, then the components' folders again.
  bool TakeFolders();

  // What building the welcome screen extracts and tests.
  void ExtractWelcomeFiles();
  void TestRightsOnWelcomeScreen();

  // Steps of StartSetup.
  bool AskSupportDllPermission();
  void ShowBackground();
  void AddSupportDllFolders();
  void ApplyComponentHook();
  TLeadingPlaceholderExpander RootExpander() const;
  void DetectPreviousInstallation();

  std::vector<std::string> arguments_;
  std::string tempFolder_;
  TPackageStream package_;
  TPackageHeader header_;
  TFormQuestions questions_{*this, header_.messages};
  TWindowGradient gradient_{*this, header_.windowGradient};
  std::optional<TSupportFiles> supportFiles_;  // from FormCreate on
  TSetupSettings settings_;  // from the welcome screen's building on
  bool readmePresent_ = false;
  bool installationAllowed_ = false;

  TSupportDll supportDll_;
  TSystemFolders systemFolders_;
  TSystemFolderList systemFolderList_;
  TSpecialFolders specialFolders_;
  bool removableDrivePath_ = false;  // with header_.removableDriveFolder, the target of that installation
  TPlaceholderExpander expander_;
  TPackageSections sections_;

  TFormProgressLines progressLines_;
  bool installing_ = false;
  bool errorsOccurred_ = false;
  std::string logPath_;  // the earlier installation's log, then this run's
  std::optional<TSortedStrings> previousFiles_;            // nothing when the log did not list them
  std::optional<TSortedStrings> previousRegistryEntries_;  // nothing when the log did not list them
  bool refusedByUpdateRule_ = false;

  TWelcomeScreen welcome_;
  TReadmeScreen readme_{*this};
  TLicenseScreen license_{*this, header_.messages};
  TComponentScreen components_;
  TDriveScreen drive_{{*this, header_.messages, header_, gradient_}};
  TScreenRows rows_{*this, gradient_};
  TFolderScreen folders_{{*this, *this, header_.messages, specialFolders_, rows_}};
  TFileTypeScreen fileTypes_{{*this, header_.messages, sections_.fileTypes, rows_}};
  TScreen screen_ = TScreen::Welcome;
  bool componentsFromAdvanced_ = false;
  TCompletionScreen completion_;
  TAbortedScreen aborted_;
  TScreenFlow flow_;

  std::optional<TFormBackground> background_;

  bool silent_ = false;
  bool started_ = false;
  bool refusedBySupportDll_ = false;
  int exitCode_ = 0;

  TPrerequisitePage prerequisites_{{*this, *this, header_.messages, package_, sections_.prerequisites, expander_,
                                    tempFolder_, silent_, [this] { RunInstallation(); }}};
};

}  // namespace corvane
