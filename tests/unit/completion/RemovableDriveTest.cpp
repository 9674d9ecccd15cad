// The copy onto a removable drive, started as the drive screen leaves it: the selected files go
// into the chosen folder with the marker file where the package's rule asks for it, and nothing
// else on the machine changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <sys/stat.h>

#include "platform/DosDateTime.h"
#include "platform/DosDateTimeFields.h"
#include "platform/Files.h"
#include "support/WrittenPackage.h"
#include "unit/completion/CompletionFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::CompletionTest;

constexpr const char* kMarkerText =
    "The existence of this file forces portable applications installed by Corvane in this folder to treat the "
    "drive as removable, even if it isn't.";

// C: and F: fixed, E: a card, G: a network share.
constexpr const char* kMachineIni =
    "[drive C]\n"
    "[drive E]\ntype=removable\n"
    "[drive F]\ntype=fixed\n"
    "[drive G]\ntype=remote\nunc=\\\\files\\portable\n";

const std::uint32_t kPackagedTime = platform::EncodeDosDateTime({2024, 3, 15, 10, 20, 30});

std::string NoisyBytes(std::size_t count) {
  std::mt19937 random(11);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// The demo product with everything a regular installation would write besides its files: a
// shortcut whose description holds the bytes of a file item for Tool.exe, a web shortcut, a menu
// folder, a registry key, a file type, an uninstaller.
PackageSpec PortablePackage(std::uint8_t markerRule) {
  PackageSpec spec = test::DemoPackage();
  spec.removableDrive = {rdmNormalOrRemovable, markerRule, false, "\\Demo"};
  for (PackagedFile& file : spec.files) file.dosDateTime = kPackagedTime;
  FolderSpec& application = spec.components[0].folders[0];
  application.files[0].overwrite = OverwriteRule::Always;
  application.folders[0].files[0].overwrite = OverwriteRule::Never;
  ShortcutItem shortcut;
  shortcut.target = "Demo.exe";
  shortcut.description = std::string("\x82\x02\x00", 3);
  application.shortcuts = {shortcut};
  WebShortcutItem webShortcut;
  webShortcut.address = "https://demo.example";
  webShortcut.name = "Demo site";
  application.webShortcuts = {webShortcut};
  FolderSpec menu;
  menu.name = "%PROGRAMSMENU%\\Demo";
  menu.shortcuts = {shortcut};
  spec.components[0].folders.push_back(menu);
  RegistryValue value;
  value.name = "Path";
  value.text = "x";
  RegistryKey key;
  key.name = "Software\\Demo";
  key.values = {value};
  spec.registry = {{"HKEY_CURRENT_USER", {key}}};
  FileTypeSpec fileType;
  fileType.description = "Demo file";
  fileType.extension = ".demo";
  fileType.verbs = {{"open", "Demo.exe", "\"%1\""}};
  spec.fileTypes = {fileType};
  spec.uninstall.program = "UnTessel.exe";
  spec.uninstall.shortcut = true;
  spec.finish.openMenuFolder = true;
  return spec;
}

class RemovableDriveTest : public CompletionTest {
 protected:
  void SetUp() override {
    CompletionTest::SetUp();
    WriteMachineIni(kMachineIni);
  }

  // Another fresh machine for the next case of a table.
  void UseNextMachine() {
    form_.reset();
    folder_ = test::UseFreshMachine(kMachineIni);
  }

  // The wizard over `spec` with `folder` chosen on the drive screen; the installation not yet run.
  // An earlier form goes first, with the support files it extracted.
  TFormSetup& ChooseDrive(const PackageSpec& spec, const std::string& folder) {
    form_.reset();
    TFormSetup& form = StartWizard(spec);
    form.ChooseRemovableDriveFolder(folder);
    return form;
  }

  // Every file below a drive folder ("e"), by its path there, with its content.
  std::map<std::string, std::string> Files(const std::string& drive) const {
    std::map<std::string, std::string> files;
    const fs::path root = InMachine("drive_" + drive);
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadText(entry.path().string());
    return files;
  }

  // The registry as the machine keeps it on disk, journal included.
  std::string Registry() const {
    std::string text;
    for (const char* name : {"registry.reg", "registry.journal"})
      if (fs::exists(InMachine(name))) text += ReadText(InMachine(name));
    return text;
  }
};

TEST_F(RemovableDriveTest, OnlyTheSelectedFilesReachTheDriveAndNothingElseChanges) {
  PackageSpec spec = PortablePackage(1);
  // The readme is a support file, copied from its extracted copy.
  spec.support.readme = PackagedFile{"Notes.txt", std::string_view("notes"), kPackagedTime, std::nullopt};
  spec.components[0].folders[0].files.push_back({"Notes.txt"});
  TFormSetup& form = ChooseDrive(spec, "E:\\Demo");
  const auto driveC = Files("c"), driveF = Files("f");
  const std::string registry = Registry();

  form.RunInstallation();

  const std::map<std::string, std::string> expected = {
      {"Demo/Demo.exe", "demo program"}, {"Demo/Docs/Readme.txt", "read me"}, {"Demo/Notes.txt", "notes"}};
  EXPECT_EQ(Files("e"), expected) << "no marker on a removable drive, no shortcut, no log, no uninstaller";
  EXPECT_EQ(Files("c"), driveC);
  EXPECT_EQ(Files("f"), driveF);
  EXPECT_EQ(Registry(), registry);
  const auto program = platform::File::Open("E:\\Demo\\Demo.exe", platform::File::Access::Read,
                                            platform::File::Disposition::OpenExisting);
  EXPECT_EQ(platform::FileTimeToLocalDosDateTime(*program.LastWriteTime()), kPackagedTime);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(ShellRequests(), std::vector<nlohmann::json>{test::OpenFolderRequest("E:\\Demo")})
      << "the done action opens the drive's folder, not the program menu";
  EXPECT_EQ(form.ExitCode(), 0);
  EXPECT_FALSE(form.Installing());
}

TEST_F(RemovableDriveTest, TheMarkerFileFollowsItsRuleAndTheDrive) {
  struct Case {
    std::uint8_t rule;
    std::string folder;
    std::string markerOnMachine;  // empty: none is written
  };
  const Case cases[] = {
      {0, "F:\\Demo", ""},
      {1, "E:\\Demo", ""},
      {1, "F:\\Demo", "drive_f/Demo/RemovableDrive.sys"},
      {1, "\\\\files\\portable\\Demo", "drive_g/Demo/RemovableDrive.sys"},
      {2, "E:\\Demo", "drive_e/Demo/RemovableDrive.sys"},
      {2, "E:", "drive_e/RemovableDrive.sys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rule) + " " + c.folder);
    UseNextMachine();
    ChooseDrive(PortablePackage(c.rule), c.folder).RunInstallation();
    for (const char* drive : {"e", "f", "g"})
      for (const auto& [path, text] : Files(drive))
        if (path.ends_with("RemovableDrive.sys")) {
          EXPECT_EQ("drive_" + std::string(drive) + "/" + path, c.markerOnMachine);
          EXPECT_EQ(text, kMarkerText);
        }
    if (!c.markerOnMachine.empty()) {
      EXPECT_TRUE(fs::exists(InMachine(c.markerOnMachine)));
    }
    EXPECT_EQ(form_->ExitCode(), 0);
  }
}

TEST_F(RemovableDriveTest, AnExistingMarkerIsKeptAndAChoiceWithoutFilesStillGetsOne) {
  PackageSpec spec = PortablePackage(2);
  spec.components[0].selected = false;
  WriteText(InMachine("drive_f/Kept/RemovableDrive.sys"), "written by hand");

  ChooseDrive(spec, "F:\\Kept").RunInstallation();
  EXPECT_EQ(Files("f"), (std::map<std::string, std::string>{{"Kept/RemovableDrive.sys", "written by hand"}}));

  ChooseDrive(spec, "F:\\New\\Folder").RunInstallation();
  EXPECT_EQ(ReadText(InMachine("drive_f/New/Folder/RemovableDrive.sys")), kMarkerText)
      << "the folder is made for the marker alone";
  EXPECT_EQ(form_->ExitCode(), 0);
}

// A folder that refuses new files: the marker's failure ends the run with the fatal-error box.
TEST_F(RemovableDriveTest, AMarkerThatCannotBeWrittenEndsInTheAbortedScreen) {
  PackageSpec spec = PortablePackage(2);
  spec.components[0].selected = false;
  fs::create_directories(InMachine("drive_f/Locked"));
  ASSERT_EQ(chmod(InMachine("drive_f/Locked").c_str(), 0555), 0);

  TFormSetup& form = ChooseDrive(spec, "F:\\Locked");
  form.RunInstallation();

  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0]["buttons"], "ok");
  EXPECT_EQ(Dialogs()[0]["icon"], "error");
  EXPECT_TRUE(Dialogs()[0]["text"].get<std::string>().starts_with("An error occurred while installing Demo 1.0.\r\r"))
      << Dialogs()[0]["text"];
  EXPECT_TRUE(Files("f").empty());
  EXPECT_EQ(form.ExitCode(), 2);
  EXPECT_FALSE(form.Installing());
}

TEST_F(RemovableDriveTest, ExistingFilesFollowTheirOverwriteRules) {
  // Demo.exe may always be replaced, even read-only; Readme.txt never.
  WriteText(InMachine("drive_e/Demo/Demo.exe"), "old program");
  ASSERT_EQ(chmod(InMachine("drive_e/Demo/Demo.exe").c_str(), 0444), 0);
  WriteText(InMachine("drive_e/Demo/Docs/Readme.txt"), "the user's notes");

  TFormSetup& form = ChooseDrive(PortablePackage(0), "E:\\Demo");
  form.RunInstallation();

  EXPECT_EQ(ReadText(InMachine("drive_e/Demo/Demo.exe")), "demo program");
  struct stat status {};
  ASSERT_EQ(stat(InMachine("drive_e/Demo/Demo.exe").c_str(), &status), 0);
  EXPECT_NE(status.st_mode & S_IWUSR, 0u) << "no longer read-only";
  EXPECT_EQ(ReadText(InMachine("drive_e/Demo/Docs/Readme.txt")), "the user's notes");
  EXPECT_EQ(form.ExitCode(), 0);
}

// Another program holds Readme.txt, which cannot be replaced at the next start on this path: it
// fails after Demo.exe was copied.
TEST_F(RemovableDriveTest, AFailedFileIsAskedAboutAndWhatWasCopiedStays) {
  struct Case {
    const char* answer;
    int exitCode;
    const char* doneLine;
    bool marker;
  };
  const Case cases[] = {
      {"yes", 3, "Demo 1.0 has been installed, but some files could not be installed.", true},
      {"no", 2, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    UseNextMachine();
    WriteMachineIni(std::string(kMachineIni) + "[in-use]\nF:\\Demo\\Docs\\Readme.txt\n");
    WriteText(InMachine("drive_f/Demo/Docs/Readme.txt"), "held open");
    WriteText(InMachine("answers"), std::string(c.answer) + "\n");
    PackageSpec spec = PortablePackage(2);
    spec.finish.wait = true;
    spec.components[0].folders[0].folders[0].files[0].overwrite = OverwriteRule::Always;

    TFormSetup& form = ChooseDrive(spec, "F:\\Demo");
    form.RunInstallation();

    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0]["buttons"], "yesno");
    EXPECT_NE(Dialogs()[0]["text"].get<std::string>().find("F:\\Demo\\Docs\\Readme.txt"), std::string::npos);
    EXPECT_EQ(ReadText(InMachine("drive_f/Demo/Demo.exe")), "demo program");
    EXPECT_EQ(Files("f").size(), c.marker ? 3u : 2u) << "nothing left to replace it at the next start";
    EXPECT_EQ(fs::exists(InMachine("drive_f/Demo/RemovableDrive.sys")), c.marker);
    EXPECT_EQ(form.ExitCode(), c.exitCode);
    EXPECT_FALSE(form.Installing());
    EXPECT_TRUE(form.CloseQuery());
    if (c.doneLine) {
      EXPECT_EQ(form.LabelDone.Caption(), c.doneLine);
    }
  }
}

TEST_F(RemovableDriveTest, DataThatRunsOverSeveralVolumesIsCopiedWhole) {
  PackageSpec spec = PortablePackage(0);
  const std::string big = NoisyBytes(300'000);
  spec.files[0].source = std::string_view(big);
  spec.volumeSize = 65536;

  TFormSetup& form = ChooseDrive(spec, "E:\\Demo");
  form.RunInstallation();

  EXPECT_TRUE(fs::exists(test::LinuxPathOf("C:\\Setup\\Demo.003"))) << "the data spans volumes";
  EXPECT_EQ(ReadText(InMachine("drive_e/Demo/Demo.exe")), big);
  EXPECT_EQ(form.ExitCode(), 0);
}

TEST_F(RemovableDriveTest, FinishDeploymentHearsOfTheMarkerEvenWhenNoneIsWritten) {
  PackageSpec spec = PortablePackage(0);
  spec.support.supportDll = test::SupportLibrary("records");

  TFormSetup& form = ChooseDrive(spec, "E:\\Demo");
  form.RunInstallation();

  const std::string library = form.SupportFiles().TemporaryPaths()[form.SupportFiles().RoleIndex(sfrSupportDll)];
  const std::string calls = ReadText(test::LinuxPathOf(library) + ".calls");
  EXPECT_TRUE(calls.ends_with("\nFinishDeployment E:\\Demo\\RemovableDrive.sys\n")) << calls;
  EXPECT_FALSE(fs::exists(InMachine("drive_e/Demo/RemovableDrive.sys")));
}

}  // namespace
}  // namespace corvane
