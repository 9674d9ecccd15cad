#pragma once
// A regular installation's context on a fresh host machine for the shortcut steps: the English
// message table, the product "Acme Editor" of "Acme Corp", %APPFOLDER% and %APPMENU%, the log
// open, and four packaged files that a test installs as it needs. The machine has a drive D: with
// room for 16 bytes only.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/InstallationContext.h"
#include "engine/ShellLink.h"
#include "support/InstallationParts.h"
#include "support/ProgressDisplays.h"

namespace corvane::test {

inline constexpr const char* kAppFolder = "C:\\Program Files\\Acme";
inline constexpr const char* kMenuFolder = "C:\\Menu\\Acme";
inline constexpr const char* kLogPath = "C:\\Program Files\\Acme\\Tessel.log";

// File indices of the fixture's packaged files.
inline constexpr std::uint16_t kProgramFile = 0;     // "Acme.exe"
inline constexpr std::uint16_t kIconFile = 1;        // "Acme.ico"
inline constexpr std::uint16_t kOtherIconFile = 2;   // "Tools.ico"
inline constexpr std::uint16_t kUninstallerFile = 3;  // "UnTesselV.exe"

// Keeps every caption it is given.
class CaptionLine : public TProgressLine {
 public:
  void SetCaption(const std::string& caption) override { captions.push_back(caption); }
  void SetMaximum(std::int64_t) override {}
  void SetPosition(std::int64_t value) override { position = value; }
  std::int64_t Position() const override { return position; }

  std::vector<std::string> captions;
  std::int64_t position = 0;
};

class ShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Gives the packaged file its installed path in this run and creates it with `content`.
  void Install(std::uint16_t file, const std::string& path, const std::string& content = "MZ");
  // A shortcut of the program file in the menu folder, as the folder contents decode it.
  static TShortcutData ProgramShortcut(const std::string& name);

  NoProgress progress;  // the steps show their captions on the line they are given
  InstallationParts parts{progress};
  TInstallationContext& context = parts.context;
  CaptionLine progressLine;
  TShellLink shellLink;
};

}  // namespace corvane::test
