/*
 * Builds the demo package, drives a TFormSetup over it and reads back the JSON lines that the
 * machine logged. The stages build on each other: CreateForm writes the package and runs
 * FormCreate, StartWizard adds FormShow and StartSetup, and Install adds RunInstallation.
 * InstallSilently branches off after CreateForm and hands the form to RunSilent. The form is owned
 * by form_, so a returned reference is valid only until form_ is reset or given another form.
 */
#include "unit/completion/CompletionFixture.h"

#include <filesystem>
#include <fstream>

#include "app/SilentMode.h"
#include "support/WrittenPackage.h"

namespace corvane::test {

namespace {

FolderSpec Folder(const std::string& name, std::vector<FileItem> files, std::vector<FolderSpec> folders = {}) {
  FolderSpec folder;
  folder.name = name;
  folder.files = std::move(files);
  folder.folders = std::move(folders);
  return folder;
}

ComponentSpec Component(const std::string& name, bool selected, FolderSpec root) {
  ComponentSpec component;
  component.name = name;
  component.selected = selected;
  component.folders = {std::move(root)};
  return component;
}

}  // namespace

PackageSpec DemoPackage() {
  PackageSpec spec;
  spec.folders = {.app = "%PROGRAMFILES%\\Demo", .appCommon = "", .appMenu = "%PROGRAMSMENU%\\Demo"};
  spec.product.name = "Demo";
  spec.product.version = "1.0";
  spec.product.releaseDate = 45000;
  spec.files = {{"Demo.exe", std::string_view("demo program"), 0, std::nullopt},
                {"Readme.txt", std::string_view("read me"), 0, std::nullopt},
                {"Tool.exe", std::string_view("tool program"), 0, std::nullopt}};
  // Tests change this tree by index, so its order matters: components[0] is Main, its folders[0]
  // is %APPFOLDER%, and the folders[0] inside that is Docs.
  spec.components = {
      Component("Main", true, Folder("%APPFOLDER%", {{"Demo.exe"}}, {Folder("Docs", {{"Readme.txt"}})})),
      Component("Tools", false, Folder("%APPFOLDER%", {{"Tool.exe"}}))};
  // Without wait and without a restart the done action runs within Install, so its requests are in
  // shell.log before any click.
  spec.finish.wait = false;
  return spec;
}

// The variant only picks the host file, so "records" gives support-records plus the build's
// suffix; the packaged name stays Support.dll.
PackagedFile SupportLibrary(const std::string& variant) {
  const std::filesystem::path library =
      std::filesystem::path(SUPPORT_FIXTURE_HOST_DIR) / ("support-" + variant + SUPPORT_FIXTURE_SUFFIX);
  return {"Support.dll", library, 0, std::nullopt};
}

// Tests compare whole objects, so a key too many or too few in the log fails them. Here the verb
// is part of the request, while a program start has none.
nlohmann::json OpenFolderRequest(const std::string& folder) {
  return {{"request", "ShellExecute"}, {"verb", "open"}, {"file", folder}};
}

nlohmann::json StartProgramRequest(const std::string& program, const std::string& parameters,
                                   const std::string& folder) {
  return {{"request", "ShellExecute"}, {"file", program}, {"parameters", parameters}, {"folder", folder}};
}

nlohmann::json RestartRequest() { return {{"request", "ExitWindowsEx"}, {"flags", "EWX_REBOOT"}, {"privileged", true}}; }

TFormSetup& CompletionTest::CreateForm(const PackageSpec& spec) {
  WriteMachinePackage(spec, kPackagePath);
  // The new form is constructed before the assignment destroys the one held until then. A test
  // that makes a second form and needs the first gone beforehand must reset form_ itself.
  form_ = std::make_unique<TFormSetup>(
      std::vector<std::string>{"C:\\Users\\user\\AppData\\Local\\Temp\\CorvaneSetup.exe", kPackagePath});
  form_->FormCreate();
  return *form_;
}

TFormSetup& CompletionTest::StartWizard(const PackageSpec& spec) {
  TFormSetup& form = CreateForm(spec);
  form.FormShow();
  form.StartSetup();
  return form;
}

TFormSetup& CompletionTest::Install(const PackageSpec& spec) {
  TFormSetup& form = StartWizard(spec);
  form.RunInstallation();
  return form;
}

TFormSetup& CompletionTest::InstallSilently(const PackageSpec& spec) {
  TFormSetup& form = CreateForm(spec);
  RunSilent(form);
  return form;
}

void CompletionTest::ProcessMessages() { forms::Application().ProcessMessages(); }

std::vector<nlohmann::json> CompletionTest::ShellRequests() const { return JsonLines("shell.log"); }

std::vector<nlohmann::json> CompletionTest::Dialogs() const { return JsonLines("dialogs.log"); }

std::vector<nlohmann::json> CompletionTest::JsonLines(const std::string& file) const {
  std::vector<nlohmann::json> lines;
  std::ifstream log(InMachine(file));
  // A log that does not exist gives an empty list, which is how tests see that nothing was
  // requested or shown. Each line must be a complete JSON value, because parse throws on anything
  // else, an empty line included.
  for (std::string line; std::getline(log, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace corvane::test
