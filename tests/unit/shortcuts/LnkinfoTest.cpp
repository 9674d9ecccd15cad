// What an independent reader of the format, lnkinfo (liblnk), makes of the links the host writes.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "ShortcutFixture.h"
#include "package/LittleEndian.h"
#include "platform/host/HostPath.h"
#include "support/MachineFiles.h"

namespace corvane::test {
namespace {

// Where the ShellLinkHeader keeps the show command.
constexpr std::size_t kShowCommandAt = 60;

// The shell returns a non-zero status if it cannot find the program, so the test can skip itself
// instead of failing.
bool LnkinfoAvailable() { return std::system("lnkinfo -V > /dev/null 2>&1") == 0; }

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  // Both searches succeed here, since a text of nothing but blanks has returned already. For " a b
  // " first is 1 and the last match 3, which gives the length 3.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// lnkinfo's "Name : value" lines.
std::map<std::string, std::string> LnkinfoFields(const std::string& linkPath) {
  // lnkinfo runs outside the simulated machine and needs the real location of the file.
  const std::string linuxPath = platform::host::ResolvePath(platform::host::CurrentMachine(), linkPath).linuxPath;
  // The quotes keep a path with spaces in one argument. The pointer closes the pipe on leaving,
  // and does nothing if it could not be opened; the fields are then empty.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("lnkinfo '" + linuxPath + "'").c_str(), "r"), ::pclose);
  std::map<std::string, std::string> fields;
  char line[4096];
  while (pipe && std::fgets(line, sizeof line, pipe.get())) {
    const std::string text(line);
    // Splitting at the first colon keeps values such as "C:\Acme.lnk" whole. If a name appears
    // twice, emplace keeps the first value.
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) fields.emplace(Trimmed(text.substr(0, colon)), Trimmed(text.substr(colon + 1)));
  }
  return fields;
}

using LnkinfoTest = ShortcutTest;

TEST_F(LnkinfoTest, ReadsTheTargetAndTheTextsThatTheHostWrote) {
  if (!LnkinfoAvailable()) GTEST_SKIP() << "lnkinfo is not installed (Debian package liblnk-utils)";
  Install(kProgramFile, std::string(kAppFolder) + "\\Acme.exe");
  shellLink.Arguments = "/open \"C:\\Data\\notes.txt\"";
  shellLink.Description = "Edits texts";
  shellLink.IconPath = std::string(kAppFolder) + "\\Acme.ico";
  shellLink.IconIndex = 3;
  shellLink.ShowCmd = 5;
  shellLink.WorkingDirectory = kAppFolder;
  // The reader reports the target under a different field for a drive path than for a server path,
  // so each target names the field to look in.
  const std::pair<std::string, std::string> targets[] = {
      {std::string(kAppFolder) + "\\Acme.exe", "Local path"},
      {"\\\\server\\share\\Acme\\Acme.exe", "Network path"},
  };
  for (const auto& [target, locationField] : targets) {
    shellLink.Path = target;
    // Both passes save to the same file, so the second link replaces the first before it is read.
    shellLink.SaveToFile("C:\\Acme.lnk");

    std::map<std::string, std::string> fields = LnkinfoFields("C:\\Acme.lnk");
    // A field that lnkinfo did not print comes back as an empty string and fails the comparison.
    EXPECT_EQ(fields[locationField], target);
    EXPECT_EQ(fields["Working directory"], kAppFolder);
    EXPECT_EQ(fields["Command line arguments"], shellLink.Arguments);
    EXPECT_EQ(fields["Description"], shellLink.Description);
    EXPECT_EQ(fields["Icon location"], shellLink.IconPath);
    EXPECT_EQ(fields["Icon index"], "3");
    // lnkinfo 20181227 shows the file size as its "Show Window value": read the header itself.
    EXPECT_EQ(LittleEndian32(ReadMachineFile("C:\\Acme.lnk"), kShowCommandAt), 5u);
  }
}

}  // namespace
}  // namespace corvane::test
