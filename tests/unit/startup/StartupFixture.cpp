/*
 * Builds small packages, starts the setup form over them and reads back what a run left on the
 * test machine. CreateForm writes the package to a fixed path and hands over to OpenForm, which
 * constructs the form and runs FormCreate; StartWizard goes on through FormShow and, if allowed,
 * StartSetup. The test class owns the one form, and opening another destroys the one before, so
 * earlier references end there. The readers take their results from the machine's logs and
 * folders, not from the form, and therefore also work after it is destroyed.
 */
#include "unit/startup/StartupFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/WrittenPackage.h"

namespace corvane::test {

namespace fs = std::filesystem;

std::string Message(std::size_t index) { return BuiltInMessages().at(index); }

PackageSpec SmallPackage() {
  PackageSpec spec;
  spec.product.name = "Demo";
  spec.product.version = "1.0";
  // A count of days that stands for 15 March 2023; the tests on earlier installations choose their
  // dates around it.
  spec.product.releaseDate = 45000;
  spec.folders.app = "%PROGRAMFILES%\\Demo";
  // The content is listed here and placed by the folder entry below; the name "Main.txt" ties the
  // two together and must be the same in both.
  spec.files = {{"Main.txt", std::string_view("main file"), 0, std::nullopt}};
  FolderSpec folder;
  folder.name = "%APPFOLDER%";
  folder.files = {{"Main.txt"}};
  ComponentSpec component;
  component.name = "Main";
  component.folders = {folder};
  spec.components = {component};
  return spec;
}

PackagedFile SupportLibrary(const std::string& variant) {
  // The variant picks a library built beforehand: "deny" gives support-deny plus the platform's
  // suffix. Whatever the variant, it is packaged as Support.dll.
  const fs::path library = fs::path(SUPPORT_FIXTURE_HOST_DIR) / ("support-" + variant + SUPPORT_FIXTURE_SUFFIX);
  return {"Support.dll", library, 0, std::nullopt};
}

void StartupTest::WithoutAdministratorRights() const {
  WriteMachineIni(DefaultMachineIniWith({{"admin=1", "admin=0"}}));
}

TFormSetup& StartupTest::CreateForm(const PackageSpec& spec, const std::vector<std::string>& extraArguments) {
  // The old form goes before its package file is overwritten, and its cleanup of temporary files
  // is over before a new form puts its own there.
  form_.reset();
  WriteMachinePackage(spec, kPackagePath);
  return OpenForm(extraArguments);
}

TFormSetup& StartupTest::OpenForm(const std::vector<std::string>& extraArguments) {
  form_.reset();
  // The program's own path comes first and the package second, as on a real command line; switches
  // such as /silent follow.
  std::vector<std::string> arguments = {"C:\\Users\\user\\AppData\\Local\\Temp\\CorvaneSetup.exe", kPackagePath};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  form_ = std::make_unique<TFormSetup>(arguments);
  form_->FormCreate();
  return *form_;
}

TFormSetup& StartupTest::StartWizard(const PackageSpec& spec) {
  TFormSetup& form = CreateForm(spec);
  form.FormShow();
  // Asked only after FormShow. A refused form is still returned, so that tests can look at its
  // notices and buttons.
  if (form.InstallationAllowed()) form.StartSetup();
  return form;
}

const forms::TControl* StartupTest::FindCaption(const std::string& caption) const {
  for (const auto& control : form_->Controls()) {
    if (control->Caption() == caption) return control.get();
  }
  return nullptr;
}

std::vector<std::string> StartupTest::ShownBoxes() const {
  std::vector<std::string> boxes;
  std::ifstream log(InMachine("dialogs.log"));
  // Without a log there is no line to read, and the empty result means that no box was shown.
  for (std::string line; std::getline(log, line);) {
    const nlohmann::json box = nlohmann::json::parse(line);
    boxes.push_back(box.at("caption").get<std::string>() + " | " + box.at("icon").get<std::string>() + " | " +
                    box.at("buttons").get<std::string>() + " | " + box.at("text").get<std::string>());
  }
  return boxes;
}

std::vector<std::string> StartupTest::TemporaryFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(InMachine("drive_c/Users/user/AppData/Local/Temp")))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no particular order; sorting lets tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> StartupTest::InstalledFiles() const {
  const fs::path root = InMachine("drive_c/Program Files/Demo");
  std::vector<std::string> files;
  // Iterating over a missing folder would throw, and before an installation the folder need not
  // exist. It counts as nothing installed.
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Folders are passed over, so an empty one leaves no trace in the result. A file appears as,
    // for example, "Main.txt: main file".
    if (entry.is_regular_file())
      files.push_back(fs::relative(entry.path(), root).string() + ": " + ReadText(entry.path().string()));
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace corvane::test
