// The startup sequence: from the shown main form to the complete welcome screen (or, silently,
// to the installation driver).

#include "wizard/SetupMain.h"
#include "folders/InstallFolders.h"
#include "package/ComponentSelection.h"

namespace corvane {

void TFormSetup::FormShow() {
  AppendSystemMenuSeparator();
  AppendSystemMenuItem(kAboutCommand, "About Corvane");
  OnSystemCommand = [this](std::uint32_t command) {
    if (command != kAboutCommand) return false;
    ShowAboutBox();
    return true;
  };
  BuildWelcomeScreen();
  ReadSpecialFolderTokens();
  ReadBackgroundTokens();
}

void TFormSetup::ShowAboutBox() {
  forms::Application().MessageBox(
      "Corvane Setup\rThis installation program was made with the Corvane installer builder.", "About Corvane",
      platform::mbOk | platform::mbIconInformation);
}

void TFormSetup::ReadSpecialFolderTokens() {
  std::array<std::string, 3> tokens;
  for (std::string& token : tokens) token = header_.settings.NextSettingsToken();
  AddSettingsFolders(specialFolders_, tokens,
                     {header_.messages.Message(31), header_.messages.Message(32), header_.messages.Message(33)});
}

void TFormSetup::ReadBackgroundTokens() {
  if (!header_.background) return;
  background_.imageFile = header_.settings.NextSettingsToken();
  supportFiles_->ExtractForRole(package_, sfrBackgroundImage, background_.imageFile);
  background_.topText = header_.settings.NextSettingsToken();
  background_.bottomText = header_.settings.NextSettingsToken();
}

void TFormSetup::StartSetup() {
  if (started_) return;
  started_ = true;

  const int dllIndex = supportFiles_->RoleIndex(sfrSupportDll);
  if (dllIndex != -1) supportDll_.Load(supportFiles_->TemporaryPaths()[dllIndex]);
  if (!AskSupportDllPermission()) return;

  systemFolders_ = ResolveSystemFolders();
  AddSupportDllFolders();
  ExpandSpecialFolders(specialFolders_, expander_);

  sections_ = ReadPackageSections(package_, supportFiles_->Names(), RootExpander());
  DetectPreviousInstallation();

  ApplyComponentHook();
  UpdateRequiredComponents(sections_.components);
  RecomputeRootDestinations(sections_.components, RootExpander());
  ApplyWelcomeColumnRules();
}

bool TFormSetup::AskSupportDllPermission() {
  if (supportDll_.AllowInstallation(Handle())) return true;
  refusedBySupportDll_ = true;
  forms::Application().Terminate();
  return false;
}

void TFormSetup::AddSupportDllFolders() {
  if (std::optional<std::string> list = supportDll_.GetSystemFolders()) systemFolderList_ = TSystemFolderList(*list);
  if (std::optional<std::string> folders = supportDll_.GetInstallFolders()) AddInstallFolders(specialFolders_, *folders);
}

void TFormSetup::ApplyComponentHook() {
  if (!supportDll_.Loaded() || !supportDll_.BindComponentSelection()) return;
  for (TComponentData& component : sections_.components)
    supportDll_.GetComponentSelection(component.name, component.installedBefore, component.selectable,
                                      component.selected);
}

TLeadingPlaceholderExpander TFormSetup::RootExpander() const {
  return [this](const std::string& text) {
    TExpansion expansion = expander_.ExpandLeadingPlaceholder(text);
    return TLeadingExpansion{std::move(expansion.text), expansion.shared};
  };
}

void TFormSetup::RunSilent() {
  silent_ = true;
  BuildWelcomeScreen();
  if (!installationAllowed_) {
    platform::ShowMessageBox(0, header_.messages.Message(14) + "\r" + header_.messages.Message(15), nullptr,
                             platform::mbOk);
    return;
  }
  ReadSpecialFolderTokens();
  ReadBackgroundTokens();
  StartSetup();
  if (refusedBySupportDll_ || refusedByUpdateRule_) return;
  RunInstallation();
}

}  // namespace corvane
