// The wizard's way from the welcome screen through the readme and the licence to the hand-over.

#include <cctype>

#include "package/RequiredSize.h"
#include "platform/DiskFree.h"
#include "platform/Locale.h"
#include "platform/Shell.h"
#include "wizard/DiskSpace.h"
#include "wizard/SetupMain.h"

namespace corvane {

void TFormSetup::Press(TTrigger trigger) {
  const TTransition step = NextScreen(screen_, trigger, FlowFacts());
  if (step.checkDiskSpace && !CheckDiskSpace()) return;
  if (step.undoSelection) components_.UndoSelection();
  if (step.openReadmeWithShell) OpenReadmeWithShell();
  if (step.to != screen_) OpenScreen(step.to);
}

TFlowFacts TFormSetup::FlowFacts() const {
  return {.removableDriveMode = header_.removableDriveMode,
          .readmePresent = readmePresent_,
          .readmeInWindow = readmePresent_ && ReadmeShownInWindow(SupportFilePath(sfrReadme)),
          .licensePresent = supportFiles_->RoleIndex(sfrLicense) != -1};
}

std::string TFormSetup::SupportFilePath(TSupportFileRole role) const {
  const int index = supportFiles_->RoleIndex(role);
  return index == -1 ? std::string() : supportFiles_->TemporaryPaths()[index];
}

// The drive and folder screens are not there yet: their buttons leave the welcome screen as it
// is.
void TFormSetup::OpenScreen(TScreen screen) {
  switch (screen) {
    case TScreen::Welcome:
      HideScreen(screen_);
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
      HideScreen(screen_);
      components_.Show(TComponentVariant::Plain);
      break;
    case TScreen::HandOver:
      HideScreen(screen_);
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
    default:
      break;
  }
}

// The shell shows it in its own window, maximised; the wizard stays where it is.
void TFormSetup::OpenReadmeWithShell() {
  platform::ShellOpen(SupportFilePath(sfrReadme), "", "", Handle(), platform::swShowMaximized);
}

std::optional<TDiskSpaceFacts> TFormSetup::MeasureTargetDrive(std::uint64_t required) const {
  const std::string folder = removableDrivePath_ ? header_.removableDriveFolder
                                                 : expander_.ExpandLeadingPlaceholder("%APPFOLDER%").text;
  const std::optional<std::string> drive = TargetDrive(folder);
  if (!drive) return std::nullopt;
  const int driveNumber = std::toupper(static_cast<unsigned char>((*drive)[0])) - 'A' + 1;
  return TDiskSpaceFacts{*drive, required, platform::DriveFreeSpace(driveNumber), platform::DecimalSeparator()};
}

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
