// The detection of an earlier installation at startup: its log's choices become this run's
// defaults, and the welcome screen tells how this package compares with it.

#include "previous/PreviousInstallation.h"

#include "wizard/SetupMain.h"
#include "engine/RegistryKey.h"
#include "previous/PreviousChoices.h"
#include "previous/PreviousNotices.h"
#include "platform/Files.h"
#include "wizard/AdministratorRights.h"

namespace corvane {
namespace {

constexpr std::size_t kLogPathBufferSize = 256;
constexpr int kNoticeLeft = 7;

}  // namespace

std::string FindPreviousLogPath(const std::string& productName) {
  const TRegistryKey key = TRegistryKey::Open(platform::hkeyLocalMachine, kInstallerKey);
  const std::optional<std::string> path = key.ReadText(productName, kLogPathBufferSize);
  return path && platform::FileExists(*path) ? *path : std::string();
}

void TFormSetup::DetectPreviousInstallation() {
  logPath_ = FindPreviousLogPath(product_.productName);
  TPreviousLog log;
  if (!logPath_.empty()) {
    TLogLines lines = TLogLines::FromFile(logPath_);
    log = ReadPreviousLog(lines);
  }
  TakeOverFolders(log.folders, specialFolders_);
  TakeOverComponents(log.components, sections_.components);
  TakeOverFileTypes(log.fileTypes, sections_.fileTypes);
  previousFiles_ = std::move(log.files);
  previousRegistryEntries_ = std::move(log.registryEntries);
  const TPackageRelease package{product_.releaseDate, sections_.updateRule, sections_.anySelectableComponent};
  ShowPreviousNotices(DecidePreviousNotices(package, log.release, header_.messages));
}

void TFormSetup::ShowPreviousNotices(const TPreviousNotices& notices) {
  refusedByUpdateRule_ = notices.refused;
  for (const std::string& text : notices.notices) AddNoticeLabel(text);
  BtnInstall.SetHint(BtnInstall.Hint() + notices.installHintSuffix);
  BtnComponents.SetHint(BtnComponents.Hint() + notices.componentsHintSuffix);
  if (notices.defaultButton != TWelcomeButton::Install) {
    BtnInstall.SetDefault(false);
    WelcomeButton(notices.defaultButton).SetDefault(true);
  }
  if (notices.buttonsDisabled)
    for (forms::TButton* button : {&BtnInstall, &BtnComponents, &BtnAdvanced}) button->SetEnabled(false);
  if (notices.focusedButton) WelcomeButton(*notices.focusedButton).SetFocus();
}

forms::TButton& TFormSetup::WelcomeButton(TWelcomeButton button) {
  switch (button) {
    case TWelcomeButton::Components:
      return BtnComponents;
    case TWelcomeButton::Exit:
      return BtnExit;
    default:
      return BtnInstall;
  }
}

forms::TLabel& TFormSetup::AddNoticeLabel(const std::string& text) {
  forms::TLabel& label = AddWelcomeLabel(kNoticeLeft, noticeTop_, text);
  noticeLabels_.push_back(&label);
  noticeTop_ += label.Height();
  return label;
}

}  // namespace corvane
