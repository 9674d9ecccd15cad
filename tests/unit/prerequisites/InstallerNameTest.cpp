// The installer names come from the package: one that is not a plain file name starts nothing and
// writes nothing, wherever it points; the page offers the download link instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "platform/forms/Forms.h"
#include "support/FreshMachine.h"
#include "support/TextLines.h"
#include "support/WrittenPackage.h"
#include "tools/pack/MessageTable.h"
#include "wizard/PrerequisitePage.h"

namespace corvane {
namespace {

// The package lies in C:\Setup, so a relative installer name would be resolved from that folder.
// The program copies the test plants are arranged around it.
constexpr const char* kPackagePath = "C:\\Setup\\Product.exe";
constexpr const char* kDownload = "https://runtime.example/get";

class InstallerNameTest : public test::FreshMachine {
 protected:
  InstallerNameTest() {
    std::vector<std::string> lines = BuiltInMessages();
    // The table is built from a single text, so the built-in lines are joined with "\r\n" after
    // each one, the last included.
    messages = TMessageTable(std::accumulate(lines.begin(), lines.end(), std::string(),
                                             [](std::string text, const std::string& line) { return text + line + "\r\n"; }));
  }

  void SetUp() override {
    // The base sets up the machine first, because the package is then written into that machine
    // and opened from it.
    FreshMachine::SetUp();
    PackageSpec spec;
    spec.product.name = "Demo";
    test::WriteMachinePackage(spec, kPackagePath);
    package.OpenPackage(kPackagePath);
  }

  // Starts the page with one prerequisite component whose installer has this name, beside the
  // package and stored in it; true when an installer was started.
  bool Starts(const std::string& installerName) {
    // The whole list is replaced on each call, so nothing from the previously tried name is left
    // when the next one is checked.
    prerequisites.thirdParties = {{"Runtime", {}}};
    T3rdParty& component = prerequisites.thirdParties[0].object;
    component.name = "Runtime";
    component.downloadAddress = kDownload;
    component.installerFileName = installerName;
    component.detectionKey = "HKEY_LOCAL_MACHINE\\Software\\Runtime";
    component.installerOffset = 1;
    component.installerSize = 4;
    forms::TForm form("TFormSetup");
    TSetupControls controls(form);
    bool silent = false;
    TPrerequisitePage page({form, controls, messages, package, prerequisites, expander, tempFolder, silent, [] {}});
    // The check returns false whether or not an installer starts, so its result cannot tell the
    // two apart. The page's installer path does: it stays empty when the name was refused.
    EXPECT_FALSE(page.CheckPrerequisites());
    const bool started = !page.InstallerPath().empty();
    EXPECT_EQ(page.Label3rdPartyURL.Visible(), !started) << installerName;
    return started;
  }

  TMessageTable messages;
  TPackageStream package;
  TPrerequisites prerequisites;
  TSystemFolders systemFolders;
  TSpecialFolders specialFolders;
  TSystemFolderList systemFolderList;
  std::string packagePath = kPackagePath;
  bool removable = false;
  std::string removableFolder;
  // Members are initialized in the order of their declaration. The expander takes the six members
  // above it as arguments and therefore has to stay below them.
  TPlaceholderExpander expander{systemFolders, specialFolders, systemFolderList, packagePath, removable, removableFolder};
  std::string tempFolder = "C:\\Users\\user\\AppData\\Local\\Temp\\";
};

TEST_F(InstallerNameTest, OnlyAPlainFileNameStartsOrWritesAProgram) {
  // A program is put where the refused names could lead: "..\\rtsetup.exe" seen from C:\Setup is
  // C:\rtsetup.exe, and "sub\\rtsetup.exe" is C:\Setup\sub\rtsetup.exe. A refusal then comes from
  // the name and not from an absent file.
  for (const char* placed : {"drive_c/Setup/rtsetup.exe", "drive_c/rtsetup.exe", "drive_c/Setup/sub/rtsetup.exe",
                             "drive_c/Windows/rtsetup.exe"})
    WriteText(InMachine(placed), "MZ");
  const char* refused[] = {"..\\rtsetup.exe", "sub\\rtsetup.exe", "sub/rtsetup.exe", "C:rtsetup.exe",
                           "C:\\Windows\\rtsetup.exe", "\\rtsetup.exe", "..", "", "nul.exe"};
  for (const char* name : refused) EXPECT_FALSE(Starts(name)) << name;
  EXPECT_FALSE(std::filesystem::exists(InMachine("shell.log"))) << "nothing was started";
  // "..\\rtsetup.exe" appended to the temp folder would land one level up, in AppData\Local, so a
  // stored installer written under that name would show here.
  EXPECT_FALSE(std::filesystem::exists(InMachine("drive_c/Users/user/AppData/Local/rtsetup.exe")));
  // The plain name has to start, which proves that the refusals above are not caused by the setup
  // of the test.
  EXPECT_TRUE(Starts("rtsetup.exe"));
  // The log covers the whole test, so one line means one start across the nine refused names and
  // the accepted one.
  EXPECT_EQ(test::EndedLines(ReadText(InMachine("shell.log")), "\n").size(), 1u);
}

}  // namespace
}  // namespace corvane
