#pragma once
// A product installed through the wizard (or silently) on a fresh machine, up to the screen that
// the completion leaves, and what the completion tests read back: the shell's requests and the
// message boxes.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "wizard/SetupMain.h"
#include "support/FreshMachine.h"
#include "tools/pack/PackageSpec.h"

namespace corvane::test {

// The common programs menu: the machine's account has administrator rights.
inline constexpr const char* kMenuFolder = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Demo";

// Product "Demo" 1.0 with %APPFOLDER% = %PROGRAMFILES%\Demo and %APPMENU% = %PROGRAMSMENU%\Demo.
// Component "Main" installs Demo.exe and Docs\Readme.txt there; component "Tools", not selected,
// installs Tool.exe. Nothing is set in the finish options.
PackageSpec DemoPackage();

// The variant ("records", "raises" ...) of the support library, packaged as Support.dll.
PackagedFile SupportLibrary(const std::string& variant);

// The requests of shell.log that open a folder or start a program, and the restart request.
nlohmann::json OpenFolderRequest(const std::string& folder);
nlohmann::json StartProgramRequest(const std::string& program, const std::string& parameters,
                                   const std::string& folder);
nlohmann::json RestartRequest();

class CompletionTest : public FreshMachine {
 protected:
  static constexpr const char* kPackagePath = "C:\\Setup\\Demo.exe";

  // Writes the package, creates the form over it and runs FormShow and StartSetup.
  TFormSetup& StartWizard(const PackageSpec& spec);
  // StartWizard, then the installation with its completion.
  TFormSetup& Install(const PackageSpec& spec);
  TFormSetup& InstallSilently(const PackageSpec& spec);

  // What the message loop would do next: handle the messages posted until now.
  static void ProcessMessages();
  std::vector<nlohmann::json> ShellRequests() const;
  std::vector<nlohmann::json> Dialogs() const;

  std::unique_ptr<TFormSetup> form_;

 private:
  TFormSetup& CreateForm(const PackageSpec& spec);
  std::vector<nlohmann::json> JsonLines(const std::string& file) const;
};

}  // namespace corvane::test
