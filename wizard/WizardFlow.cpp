// The wizard's way from the welcome screen through the readme, the advanced screens, the drive
// screen and the licence to the hand-over.

#include <cctype>

#include "package/RequiredSize.h"
#include "package/StripAccelerators.h"
#include "platform/DiskFree.h"
#include "platform/Locale.h"
#include "platform/Shell.h"
#include "wizard/DiskSpace.h"
#include "wizard/SetupMain.h"

namespace corvane {

// Proceed first stores what the current screen asked; a refusal there or in the disk space check
// returns before the selection is undone or another screen opens. Other triggers, such as a step
// back, skip the storing. Choices already taken stay stored when the disk space question is
// declined.
void TFormSetup::Press(TTrigger trigger) {
  if (trigger == TTrigger::Proceed && !TakeChoices()) return;
  // The facts are gathered after TakeChoices, so the step is picked from the state the choices
  // left behind.
  const TTransition step = NextScreen(screen_, trigger, FlowFacts());
  if (step.checkDiskSpace && !CheckDiskSpace()) return;
  if (step.undoSelection) components_.UndoSelection();
  if (step.openReadmeWithShell) OpenReadmeWithShell();
  // A step whose target is the current screen opens nothing, so the screen is not hidden and shown
  // again.
  if (step.to != screen_) OpenScreen(step.to, step.extendedComponents);
}

// Built afresh for each press, so no copy can go stale. The test of readmePresent_ comes first and
// keeps ReadmeShownInWindow from being asked when there is no readme.
TFlowFacts TFormSetup::FlowFacts() const {
  return {.removableDriveMode = header_.removableDriveMode,
          .readmePresent = readmePresent_,
          .readmeInWindow = readmePresent_ && ReadmeShownInWindow(SupportFilePath(sfrReadme)),
          .licensePresent = supportFiles_->RoleIndex(sfrLicense) != -1,
          .anySelectableComponent = sections_.anySelectableComponent,
          .removableDrivePath = removableDrivePath_,
          .anySpecialFolder = !specialFolders_.empty(),
          .anyFileType = AnyChoosableFileType(sections_.fileTypes),
          .componentsFromAdvanced = componentsFromAdvanced_};
}

// The role's index also selects the temporary path, so both lists must keep the same order. A role
// without a file gives an empty string.
std::string TFormSetup::SupportFilePath(TSupportFileRole role) const {
  const int index = supportFiles_->RoleIndex(role);
  return index == -1 ? std::string() : supportFiles_->TemporaryPaths()[index];
}

// The component screen opens extended on the advanced and the removable-drive ways.
void TFormSetup::OpenScreen(TScreen screen, bool extendedComponents) {
  // Until the switch is done, screen_ still names the screen being left, which HideScreen and the
  // component case rely on. Cases that break get screen_ set at the end; the others return because
  // they set it themselves or keep it.
  switch (screen) {
    case TScreen::Welcome:
      HideScreen(screen_);
      LeaveRemovableDrivePath();
      welcome_.SetNoRightsNoticesVisible(true);
      welcome_.Restore(ColumnFlags());
      break;
    case TScreen::Readme:
      HideScreen(screen_);
      readme_.Show(SupportFilePath(sfrReadme));
      break;
    case TScreen::License:
      HideScreen(screen_);
      license_.Show(SupportFilePath(sfrLicense));
      break;
    case TScreen::Components:
      // Its Back returns the way it came.
      componentsFromAdvanced_ = screen_ == TScreen::Folders || screen_ == TScreen::FileTypes;
      HideScreen(screen_);
      components_.Show(extendedComponents ? TComponentVariant::Extended : TComponentVariant::Plain);
      break;
    // OpenDriveScreen may already have pressed Proceed and moved on, so setting screen_ after it
    // would name the wrong screen.
    case TScreen::Drive:
      OpenDriveScreen();
      return;
    case TScreen::Folders:
      OpenFolderScreen();
      return;
    case TScreen::FileTypes:
      HideScreen(screen_);
      fileTypes_.Show();
      break;
    case TScreen::HandOver:
      HideScreen(screen_);
      // Set before the installation starts, so that code running during it finds the hand-over as
      // the current screen.
      screen_ = screen;
      RunInstallation();
      return;
    case TScreen::End:
      BtnExitClick();
      return;
    default:
      return;
  }
  screen_ = screen;
}

// Leaves screen_ alone; the caller sets it. The drive, folder and file type screens share three
// form buttons, which are hidden here along with them.
void TFormSetup::HideScreen(TScreen screen) {
  switch (screen) {
    case TScreen::Welcome:
      welcome_.Hide();
      break;
    case TScreen::Readme:
      readme_.Hide();
      break;
    case TScreen::License:
      license_.Hide();
      break;
    case TScreen::Components:
      components_.Hide();
      break;
    case TScreen::Drive:
      drive_.Hide();
      SetVisible({&BtnBack, &BtnProceed, &BtnAbort}, false);
      break;
    case TScreen::Folders:
      folders_.Hide();
      SetVisible({&BtnBack, &BtnProceed, &BtnAbort}, false);
      break;
    case TScreen::FileTypes:
      fileTypes_.Hide();
      SetVisible({&BtnBack, &BtnProceed, &BtnAbort}, false);
      break;
    default:
      break;
  }
}

void TFormSetup::OpenDriveScreen() {
  HideScreen(screen_);
  welcome_.SetNoRightsNoticesVisible(false);
  // Must be set before the Proceed below, since FlowFacts and MeasureTargetDrive read it.
  removableDrivePath_ = true;
  drive_.Show();
  // TakeChoices and NextScreen go by screen_, so it has to name this screen before Proceed is
  // pressed from within. If that press is refused, the drive screen simply stays open.
  screen_ = TScreen::Drive;
  // A package without special folders goes on at once with the first drive and the proposed folder.
  if (specialFolders_.empty()) Press(TTrigger::Proceed);
}

void TFormSetup::OpenFolderScreen() {
  HideScreen(screen_);
  folders_.Show();
  screen_ = TScreen::Folders;
  // Without special folders the screen has nothing to ask: on at once.
  if (specialFolders_.empty()) Press(TTrigger::Proceed);
}

// False keeps the wizard on the current screen; screens without choices to store answer true.
bool TFormSetup::TakeChoices() {
  switch (screen_) {
    case TScreen::Drive:
      return TakeChosenDrive();
    case TScreen::Folders:
      return TakeFolders();
    case TScreen::FileTypes:
      fileTypes_.StoreChoices();
      return true;
    default:
      return true;
  }
}

// The components' folders were expanded with the folders as they were.
bool TFormSetup::TakeFolders() {
  // On a refusal the destinations are not recomputed.
  if (!folders_.StoreFolders()) return false;
  RecomputeRootDestinations(sections_.components, RootExpander());
  return true;
}

bool TFormSetup::TakeChosenDrive() {
  const std::optional<std::string> folder = drive_.ChosenFolder();
  if (!folder) {
    const TMessageTable& messages = header_.messages;
    forms::Application().MessageBox(StripAccelerators(messages.Message(79)), StripAccelerators(messages.Message(77)),
                                    platform::mbOk);
    return false;
  }
  ChooseRemovableDriveFolder(*folder);
  return true;
}

// The components' folders were expanded for the drive.
void TFormSetup::LeaveRemovableDrivePath() {
  // Every return to the welcome screen comes through here; without the drive way there is nothing
  // to recompute.
  if (!removableDrivePath_) return;
  removableDrivePath_ = false;
  RecomputeRootDestinations(sections_.components, RootExpander());
}

// The shell shows it in its own window, maximised; the wizard stays where it is.
void TFormSetup::OpenReadmeWithShell() {
  platform::ShellOpen(SupportFilePath(sfrReadme), "", "", Handle(), platform::swShowMaximized);
}

// Gives nothing when no drive can be told from the folder, and CheckDiskSpace then lets the user
// go on.
std::optional<TDiskSpaceFacts> TFormSetup::MeasureTargetDrive(std::uint64_t required) const {
  const std::string folder = removableDrivePath_ ? header_.removableDriveFolder
                                                 : expander_.ExpandLeadingPlaceholder("%APPFOLDER%").text;
  const std::optional<std::string> drive = TargetDrive(folder);
  if (!drive) return std::nullopt;
  // Drives count from 1 for A, so "c:" gives 67 - 65 + 1 = 3. The cast is needed because toupper
  // is undefined for negative char values.
  const int driveNumber = std::toupper(static_cast<unsigned char>((*drive)[0])) - 'A' + 1;
  return TDiskSpaceFacts{*drive, required, platform::DriveFreeSpace(driveNumber), platform::DecimalSeparator()};
}

// True means go on: the drive is unknown, there is nothing to ask, or the user answered Yes to the
// warning.
bool TFormSetup::CheckDiskSpace() {
  const std::optional<TDiskSpaceFacts> facts =
      MeasureTargetDrive(SumRequiredSize(sections_.components, sections_.files));
  if (!facts) return true;
  const std::optional<std::string> question =
      DiskSpaceQuestion(*facts, header_.messages, settings_.product.texts.fullProductTitle);
  if (!question) return true;
  return forms::Application().MessageBox(*question, Caption(), platform::mbYesNo | platform::mbIconWarning) ==
         platform::idYes;
}

}  // namespace corvane
