#include <unistd.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/System.h"
#include "platform/SystemErrors.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

class PathMappingTest : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    WriteMachineIni(
        "[drive C]\n"
        "[drive D]\n"
        "[drive E]\n"
        "type=remote\n"
        "unc=\\\\server\\share\n"
        "[drive F]\n"
        "type=none\n");
  }

  // Runs the test's work from a current directory, as a user would start the program there.
  class InDirectory {
   public:
    explicit InDirectory(const std::string& folder) : previous_(std::filesystem::current_path()) {
      std::filesystem::current_path(folder);
    }
    ~InDirectory() { std::filesystem::current_path(previous_); }

   private:
    std::filesystem::path previous_;
  };
};

TEST_F(PathMappingTest, WindowsPathsLandInTheDriveFolders) {
  const Machine& machine = CurrentMachine();
  const std::pair<const char*, std::string> cases[] = {
      {"C:\\Windows\\System32", InMachine("drive_c/Windows/System32")},
      {"c:/windows/SYSTEM32", InMachine("drive_c/Windows/System32")},
      {"C:\\Windows\\.\\Missing\\New.TXT", InMachine("drive_c/Windows/Missing/New.TXT")},
      {"C:\\Users\\..\\Windows", InMachine("drive_c/Windows")},
      {"C:\\..\\..\\etc\\passwd", InMachine("drive_c/etc/passwd")},
      {"C:\\", InMachine("drive_c")},
      {"d:\\data", InMachine("drive_d/data")},
      {"\\\\SERVER\\Share\\dir\\..\\..\\x", InMachine("drive_e/x")},
      {"Z:\\tmp\\p.exe", "/tmp/p.exe"},
  };
  for (const auto& [windows, linux] : cases) {
    const ResolvedPath resolved = ResolvePath(machine, windows);
    EXPECT_EQ(resolved.error, errSuccess) << windows;
    EXPECT_EQ(resolved.linuxPath, linux) << windows;
  }
  for (const char* absent : {"Q:\\x", "F:\\x", "\\\\other\\share\\x", ""}) {
    EXPECT_EQ(ResolvePath(machine, absent).error, errPathNotFound) << absent;
    EXPECT_FALSE(FileExists(absent));
    EXPECT_EQ(LastError(), errPathNotFound) << absent;
  }
}

TEST_F(PathMappingTest, AccentedLettersFoldAsInCodePage1252) {
  ASSERT_TRUE(MakeDirectory("C:\\Caf\xE9"));
  EXPECT_EQ(ResolvePath(CurrentMachine(), "c:\\CAF\xC9").linuxPath, InMachine("drive_c/Caf\xE9"));
}

TEST_F(PathMappingTest, AMoveMayChangeOnlyTheCase) {
  File::Open("C:\\name.txt", File::Access::Write, File::Disposition::CreateNew).Close();
  EXPECT_TRUE(MoveFileWithFlags("C:\\name.txt", "C:\\NAME.TXT", 0));
  EXPECT_TRUE(std::filesystem::exists(InMachine("drive_c/NAME.TXT")));
  EXPECT_FALSE(std::filesystem::exists(InMachine("drive_c/name.txt")));
}

TEST_F(PathMappingTest, LinuxPathsAsTheMachineSeesThem) {
  const Machine& machine = CurrentMachine();
  const std::pair<std::string, const char*> cases[] = {
      {InMachine("drive_c/Program Files"), "C:\\Program Files"},
      {InMachine("drive_c/Windows/../Program Files/"), "C:\\Program Files"},
      {InMachine("drive_d"), "D:\\"},
      {"/tmp/p.exe", "Z:\\tmp\\p.exe"},
      {"/", "Z:\\"},
  };
  for (const auto& [linux, windows] : cases) EXPECT_EQ(WindowsPathOfLinux(machine, linux), windows) << linux;
}

TEST_F(PathMappingTest, RelativePathsStartFromTheCurrentDirectory) {
  ASSERT_TRUE(MakeDirectory("C:\\Work"));
  const InDirectory inWork(InMachine("drive_c/Work"));
  File::Open("made here.txt", File::Access::Write, File::Disposition::CreateNew).Close();
  EXPECT_TRUE(FileExists("C:\\Work\\made here.txt"));
  EXPECT_TRUE(DirectoryExists("\\Windows")) << "the root of the current drive";
}

TEST_F(PathMappingTest, ProgramArgumentsGivePackagePathsAsWindowsPaths) {
  ASSERT_TRUE(MakeDirectory("C:\\Packages"));
  const InDirectory inPackages(InMachine("drive_c/Packages"));
  const std::pair<std::string, std::string> cases[] = {
      {"setup.pkg", "C:\\Packages\\setup.pkg"},
      {"../Packages/./setup.pkg", "C:\\Packages\\setup.pkg"},
      {"/tmp/setup.pkg", "Z:\\tmp\\setup.pkg"},
      {"D:\\setup.pkg", "D:\\setup.pkg"},
      {"\\\\server\\share\\setup.pkg", "\\\\server\\share\\setup.pkg"},
  };
  for (const auto& [given, expected] : cases) {
    std::string program = "/opt/corvane-setup", package = given, silent = "/silent";
    char* argv[] = {program.data(), package.data(), silent.data()};
    EXPECT_EQ(ProgramArguments(3, argv), (std::vector<std::string>{program, expected, silent})) << given;
  }
}

}  // namespace
}  // namespace corvane::platform::host
