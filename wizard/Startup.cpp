// The startup sequence: from the shown main form to the complete welcome screen (or, silently,
// to the installation driver).

#include "folders/InstallFolders.h"
#include "package/ComponentSelection.h"
#include "platform/System.h"
#include "wizard/AdministratorRights.h"
#include "wizard/FontRecord.h"
#include "wizard/SetupMain.h"

namespace corvane {
// The order matters: BuildWelcomeScreen fills settings_, which the folder and background steps
// read, and the background object must exist before PrepareFoldersAndBackground can call Prepare
// on it.
void TFormSetup::FormShow() {
  AppendSystemMenuSeparator();
  AppendSystemMenuItem(kAboutCommand, "About Corvane");
  OnSystemCommand = [this](std::uint32_t command) {
    if (command != kAboutCommand) return false;
    ShowAboutBox();
    return true;
  };
  BuildWelcomeScreen();
  if (header_.background) background_.emplace(*this);
  PrepareFoldersAndBackground();
  // As a form shown without an active control does: the first control in tab order that can take
  // the focus (the install button, unless the rights test disabled it).
  if (!ActiveControl()) SelectNext(nullptr, true);
}

// The settings are read first because they supply the extra line and the files to extract. Build
// precedes the rights test because it sets the position at which the no-rights notices are placed.
void TFormSetup::BuildWelcomeScreen() {
  SetFont(ToFont(header_.windowFont));
  settings_ = ReadSetupSettings(header_.settings, header_.background);
  welcome_.Build(settings_.extraLine);
  ExtractWelcomeFiles();
  TestRightsOnWelcomeScreen();
}

// In the package's order: icon, readme, licence and support DLL.
void TFormSetup::ExtractWelcomeFiles() {
  supportFiles_->ExtractForRole(package_, sfrIcon, settings_.iconFile);
  // An index of -1 means the role has no extracted file; the icon is then left as it is.
  if (const int icon = supportFiles_->RoleIndex(sfrIcon); icon != -1)
    welcome_.ShowIcon(supportFiles_->TemporaryPaths()[icon]);
  supportFiles_->ExtractForRole(package_, sfrReadme, settings_.readmeFile);
  readmePresent_ = supportFiles_->RoleIndex(sfrReadme) != -1;
  // started stays false here, so this first arrangement can hide only the readme button.
  // StartSetup arranges the column again by the full rules.
  welcome_.ArrangeColumn({.readmePresent = readmePresent_});
  supportFiles_->ExtractForRole(package_, sfrLicense, settings_.licenseFile);
  supportFiles_->ExtractForRole(package_, sfrSupportDll, settings_.supportDllFile);
}

// Without the rights, mode 1 falls back to the removable-drive installation alone.
void TFormSetup::TestRightsOnWelcomeScreen() {
  // For rdmRemovableOnly the || stops at its first operand, so the rights test is not run at all.
  if (header_.removableDriveMode == rdmRemovableOnly || TestAdministratorRights(platform::OwnExecutablePath())) {
    installationAllowed_ = true;
    return;
  }
  const bool removableDriveRemains = header_.removableDriveMode == rdmNormalOrRemovable;
  if (removableDriveRemains) {
    // The reduced mode is written into the header so that ColumnFlags passes it on: after the
    // start the install button opens the drive screen, and the components and advanced buttons are
    // hidden.
    header_.removableDriveMode = rdmRemovableOnly;
    installationAllowed_ = true;
  }
  welcome_.ShowNoRightsNotices(removableDriveRemains);
}

// The settings' special folders, then the background image, whose block follows the support DLL's.
void TFormSetup::PrepareFoldersAndBackground() {
  const TMessageTable& messages = header_.messages;
  AddSettingsFolders(specialFolders_, settings_.folderDefaults,
                     {messages.Message(31), messages.Message(32), messages.Message(33)});
  if (!settings_.background) return;
  supportFiles_->ExtractForRole(package_, sfrBackgroundImage, settings_.background->imageFile);
  if (background_) background_->Prepare(header_.backgroundSettings, *settings_.background, SupportFilePath(sfrBackgroundImage));
}

void TFormSetup::ShowAboutBox() {
  forms::Application().MessageBox(
      "Corvane Setup\rThis installation program was made with the Corvane installer builder.", "About Corvane",
      platform::mbOk | platform::mbIconInformation);
}

void TFormSetup::StartSetup() {
  if (started_) return;
  // Set before the work, so a second call does nothing even when the support DLL refused the
  // installation. ColumnFlags also reads it at the end of this method.
  started_ = true;

  const int dllIndex = supportFiles_->RoleIndex(sfrSupportDll);
  if (dllIndex != -1) supportDll_.Load(supportFiles_->TemporaryPaths()[dllIndex]);
  if (!AskSupportDllPermission()) return;
  ShowBackground();

  systemFolders_ = ResolveSystemFolders();
  AddSupportDllFolders();
  // Runs after AddSupportDllFolders so that the folders named by the DLL are expanded too, and
  // before the sections are read, which uses the same expander.
  ExpandSpecialFolders(specialFolders_, expander_);

  sections_ = ReadPackageSections(package_, supportFiles_->Names(), RootExpander());
  DetectPreviousInstallation();

  // The DLL may change which components are selected, so the required components and root
  // destinations are worked out again after it.
  ApplyComponentHook();
  UpdateRequiredComponents(sections_.components);
  RecomputeRootDestinations(sections_.components, RootExpander());
  welcome_.ArrangeColumn(ColumnFlags());
}

bool TFormSetup::AskSupportDllPermission() {
  if (supportDll_.AllowInstallation(Handle())) return true;
  refusedBySupportDll_ = true;
  // Control still returns from here after Terminate; it is the false result that keeps StartSetup
  // from going on.
  forms::Application().Terminate();
  return false;
}

void TFormSetup::ShowBackground() {
  if (!background_ || silent_) return;
  background_->Show();
  progressLines_.AlsoRepaint(*background_);
}

void TFormSetup::AddSupportDllFolders() {
  // An absent routine leaves the list alone, but one that raised gives an empty text, from which a
  // new list is still built.
  if (std::optional<std::string> list = supportDll_.GetSystemFolders()) systemFolderList_ = TSystemFolderList(*list);
  if (std::optional<std::string> folders = supportDll_.GetInstallFolders()) AddInstallFolders(specialFolders_, *folders);
}

void TFormSetup::ApplyComponentHook() {
  if (!supportDll_.Loaded() || !supportDll_.BindComponentSelection()) return;
  // The loop variable must be a reference: the DLL's answers are written straight into sections_,
  // and a copy would lose them.
  for (TComponentData& component : sections_.components)
    supportDll_.GetComponentSelection(component.name, component.installedBefore, component.selectable,
                                      component.selected);
}

TWelcomeColumnFlags TFormSetup::ColumnFlags() const {
  return {.readmePresent = readmePresent_,
          .started = started_,
          .removableDriveMode = header_.removableDriveMode,
          .anySelectableComponent = sections_.anySelectableComponent,
          .advancedOptions = header_.advancedOptions};
}

// The lambda holds this, so it must not be used after the form is gone. It expands with expander_
// as it stands at each call, not as it stood when the lambda was made.
TLeadingPlaceholderExpander TFormSetup::RootExpander() const {
  return [this](const std::string& text) {
    TExpansion expansion = expander_.ExpandLeadingPlaceholder(text);
    return TLeadingExpansion{std::move(expansion.text), expansion.shared};
  };
}

void TFormSetup::DetectPreviousInstallation() {
  // The namespace is spelled out because the method has the same name and would otherwise hide the
  // free function.
  TPreviousInstallation found = corvane::DetectPreviousInstallation(settings_.product, header_.messages, specialFolders_, sections_);
  logPath_ = std::move(found.logPath);
  previousFiles_ = std::move(found.files);
  previousRegistryEntries_ = std::move(found.registryEntries);
  refusedByUpdateRule_ = found.notices.refused;
  welcome_.ShowPreviousNotices(found.notices);
}

}  // namespace corvane
