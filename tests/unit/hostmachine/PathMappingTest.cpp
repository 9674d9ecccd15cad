/*
 * Checks how Windows paths map to Linux paths and back: drive folders, the share of a remote
 * drive, Z: as the Linux root, letter case, relative paths, program arguments and the write
 * protection of Z:. The fixture describes the drives C to F in machine.ini before the machine
 * opens. Some tests compare ResolvePath, WindowsPathOfLinux or ProgramArguments with a table of
 * cases; others act through the file calls and then look at the disk and LastError.
 */
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/Files.h"
#include "platform/System.h"
#include "platform/SystemErrors.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"
#include "support/InDirectory.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;
using test::InDirectory;

class PathMappingTest : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    // F has a section but type=none, so it must be as absent as Q, which has no section at all.
    WriteMachineIni(
        "[drive C]\n"
        "[drive D]\n"
        "[drive E]\n"
        "type=remote\n"
        "unc=\\\\server\\share\n"
        "[drive F]\n"
        "type=none\n");
  }
};

TEST_F(PathMappingTest, WindowsPathsLandInTheDriveFolders) {
  const Machine& machine = CurrentMachine();
  // Parts that exist take the case of the disk, the rest keep the case given: windows becomes
  // Windows, while Missing\New.TXT stays. Steps above the root stop at the root, so
  // C:\..\..\etc\passwd lands in drive_c/etc/passwd and not in the Linux /etc. On a share the root
  // is the share itself: dir\..\..\x gives drive_e/x.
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
  // In turn a drive without a section, a drive of type none, an unknown share and an empty path. A
  // file or folder that merely does not exist, such as Missing above, still resolves with
  // errSuccess.
  for (const char* absent : {"Q:\\x", "F:\\x", "\\\\other\\share\\x", ""}) {
    EXPECT_EQ(ResolvePath(machine, absent).error, errPathNotFound) << absent;
    EXPECT_FALSE(FileExists(absent));
    EXPECT_EQ(LastError(), errPathNotFound) << absent;
  }
}

TEST_F(PathMappingTest, AccentedLettersFoldAsInCodePage1252) {
  // In code page 1252 0xE9 is the small and 0xC9 the capital e with an acute accent. Each is a
  // single byte, and the stored name holds that byte, not UTF-8.
  ASSERT_TRUE(MakeDirectory("C:\\Caf\xE9"));
  EXPECT_EQ(ResolvePath(CurrentMachine(), "c:\\CAF\xC9").linuxPath, InMachine("drive_c/Caf\xE9"));
}

TEST_F(PathMappingTest, AMoveMayChangeOnlyTheCase) {
  File::Open("C:\\name.txt", File::Access::Write, File::Disposition::CreateNew).Close();
  // The flags are 0, so an existing target would be refused. The new name matches the source
  // itself, which must not count as a file in the way.
  EXPECT_TRUE(MoveFileWithFlags("C:\\name.txt", "C:\\NAME.TXT", 0));
  EXPECT_TRUE(std::filesystem::exists(InMachine("drive_c/NAME.TXT")));
  EXPECT_FALSE(std::filesystem::exists(InMachine("drive_c/name.txt")));
}

TEST_F(PathMappingTest, LinuxPathsAsTheMachineSeesThem) {
  const Machine& machine = CurrentMachine();
  // Each path is also below the Linux root, so a drive folder has to win over Z:, which takes what
  // lies in none of them. Dots and a trailing slash disappear, but a root keeps its backslash:
  // drive_d gives D:\.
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
  // Held in a variable so that it lasts to the end of the test; the relative name below depends on
  // it.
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
    // argv needs pointers to writable text, so the strings are local copies that outlive the call.
    std::string program = "/opt/corvane-setup", package = given, silent = "/silent";
    char* argv[] = {program.data(), package.data(), silent.data()};
    // Only the package path is converted. /silent begins with a slash like a Linux path but must
    // stay a switch, while /tmp/setup.pkg becomes Z:\tmp\setup.pkg.
    EXPECT_EQ(ProgramArguments(3, argv), (std::vector<std::string>{program, expected, silent})) << given;
  }
}

// Z: is the Linux root: without writable=1 in its section nothing outside the machine folder changes.
TEST_F(PathMappingTest, TheLinuxRootDriveIsWriteProtectedUnlessMachineIniOpensIt) {
  // Lies beside the machine folder, so no drive folder contains it and its Windows path starts
  // with Z:.
  const std::string outside = folder_ + "-outside";
  std::filesystem::remove_all(outside);
  WriteText(outside + "/kept.txt", "kept");
  const std::string z = WindowsPathOfLinux(CurrentMachine(), outside);
  ASSERT_EQ(z.substr(0, 3), "Z:\\");
  // The source of the copies and of the move into Z:. It must exist, or those attempts would fail
  // for want of a source instead of the write protection.
  ASSERT_TRUE(File::TryOpen("C:\\a.txt", File::Access::Write, File::Disposition::CreateNew));
  // Each attempt returns true if the change went through. Moving a file out belongs here too,
  // since it would remove the file from Z:.
  const std::pair<const char*, std::function<bool()>> changes[] = {
      {"create a file", [&] { return File::TryOpen(z + "\\new.txt", File::Access::Write, File::Disposition::CreateNew).has_value(); }},
      {"rewrite a file", [&] { return File::TryOpen(z + "\\kept.txt", File::Access::ReadWrite, File::Disposition::OpenExisting).has_value(); }},
      {"make a folder", [&] { return MakeDirectory(z + "\\sub"); }},
      {"copy into it", [&] { return CopyFileTo("C:\\a.txt", z + "\\a.txt", false); }},
      {"copy over a file", [&] { return CopyFileTo("C:\\a.txt", z + "\\kept.txt", false); }},
      {"move into it", [&] { return MoveFileWithFlags("C:\\a.txt", z + "\\a.txt", moveCopyAllowed); }},
      {"move out of it", [&] { return MoveFileWithFlags(z + "\\kept.txt", "C:\\kept.txt", moveCopyAllowed); }},
      {"rename in it", [&] { return MoveFileWithFlags(z + "\\kept.txt", z + "\\renamed.txt", 0); }},
      {"remove a file", [&] { return RemoveFile(z + "\\kept.txt"); }},
      {"make it read-only", [&] { return ChangeFileAttributes(z + "\\kept.txt", attrReadOnly); }},
      {"take a temporary name", [&] { return !CreateTempFileName(z, "tsl").empty(); }},
  };
  for (const auto& [change, attempt] : changes) {
    EXPECT_FALSE(attempt()) << change;
    EXPECT_EQ(LastError(), errWriteProtect) << change;
  }
  EXPECT_TRUE(File::TryOpen(z + "\\kept.txt", File::Access::Read, File::Disposition::OpenExisting)) << "reading works";
  // A single entry, kept.txt, shows that no refused attempt left a file or folder behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);
  EXPECT_EQ(ReadText(outside + "/kept.txt"), "kept");

  // Goes on with another machine whose ini opens Z: for writing. The path in z stays valid,
  // because Z: is the Linux root whichever machine folder is in use.
  folder_ = test::UseFreshMachine("[drive C]\n[drive Z]\nwritable=1\n");
  EXPECT_TRUE(File::TryOpen(z + "\\new.txt", File::Access::Write, File::Disposition::CreateNew));
  EXPECT_TRUE(std::filesystem::exists(outside + "/new.txt"));
}

}  // namespace
}  // namespace corvane::platform::host
