// The startup sequence: from the shown main form to the complete welcome screen (or, silently,
// to the installation driver).

#include <charconv>

#include "folders/InstallFolders.h"
#include "package/ComponentSelection.h"
#include "platform/Errors.h"
#include "platform/System.h"
#include "wizard/AdministratorRights.h"
#include "wizard/FontRecord.h"
#include "wizard/SetupMain.h"

namespace corvane {
namespace {

// The release date token: a decimal day number, anything else a conversion error.
std::int32_t ParseReleaseDate(const std::string& token) {
  std::int32_t days = 0;
  const char* end = token.data() + token.size();
  const auto [stop, error] = std::from_chars(token.data(), end, days);
  if (token.empty() || error != std::errc() || stop != end)
    throw Exception("'" + token + "' is not a valid integer value");
  return days;
}

}  // namespace

void TFormSetup::FormShow() {
  AppendSystemMenuSeparator();
  AppendSystemMenuItem(kAboutCommand, "About Corvane");
  OnSystemCommand = [this](std::uint32_t command) {
    if (command != kAboutCommand) return false;
    ShowAboutBox();
    return true;
  };
  BuildWelcomeScreen();
  ReadFolderAndBackgroundTokens();
}

void TFormSetup::BuildWelcomeScreen() {
  SetFont(ToFont(header_.windowFont));
  header_.settings.Restart();
  ReadProductTokens();
  welcome_.Build(header_.settings.NextSettingsToken());
  ExtractWelcomeFiles();
  TestRightsOnWelcomeScreen();
}

void TFormSetup::ReadProductTokens() {
  TSettingsTokens& tokens = header_.settings;
  product_.company = tokens.NextSettingsToken();
  product_.companyWebAddress = tokens.NextSettingsToken();
  product_.productName = tokens.NextSettingsToken();
  product_.productWebAddress = tokens.NextSettingsToken();
  product_.version = tokens.NextSettingsToken();
  product_.releaseDate = ParseReleaseDate(tokens.NextSettingsToken());
  product_.texts =
      DeriveProductTexts(product_.company, product_.companyWebAddress, product_.productName, product_.version);
}

// Tokens 8 to 11: icon, readme, licence and support DLL.
void TFormSetup::ExtractWelcomeFiles() {
  TSettingsTokens& tokens = header_.settings;
  supportFiles_->ExtractForRole(package_, sfrIcon, tokens.NextSettingsToken());
  if (const int icon = supportFiles_->RoleIndex(sfrIcon); icon != -1)
    welcome_.ShowIcon(supportFiles_->TemporaryPaths()[icon]);
  supportFiles_->ExtractForRole(package_, sfrReadme, tokens.NextSettingsToken());
  readmePresent_ = supportFiles_->RoleIndex(sfrReadme) != -1;
  if (!readmePresent_) welcome_.CloseUpWithoutReadme();
  supportFiles_->ExtractForRole(package_, sfrLicense, tokens.NextSettingsToken());
  supportFiles_->ExtractForRole(package_, sfrSupportDll, tokens.NextSettingsToken());
}

// Without the rights, mode 1 falls back to the removable-drive installation alone.
void TFormSetup::TestRightsOnWelcomeScreen() {
  if (header_.removableDriveMode == rdmRemovableOnly || TestAdministratorRights(platform::OwnExecutablePath())) {
    installationAllowed_ = true;
    return;
  }
  const bool removableDriveRemains = header_.removableDriveMode == rdmNormalOrRemovable;
  if (removableDriveRemains) {
    header_.removableDriveMode = rdmRemovableOnly;
    installationAllowed_ = true;
  }
  welcome_.ShowNoRightsNotices(removableDriveRemains);
}

void TFormSetup::ReadFolderAndBackgroundTokens() {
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
  welcome_.ApplyColumnRules(header_.removableDriveMode, sections_.anySelectableComponent, header_.advancedOptions);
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

void TFormSetup::DetectPreviousInstallation() {
  TPreviousInstallation found = corvane::DetectPreviousInstallation(product_, header_.messages, specialFolders_, sections_);
  logPath_ = std::move(found.logPath);
  previousFiles_ = std::move(found.files);
  previousRegistryEntries_ = std::move(found.registryEntries);
  refusedByUpdateRule_ = found.notices.refused;
  welcome_.ShowPreviousNotices(found.notices);
}

}  // namespace corvane
