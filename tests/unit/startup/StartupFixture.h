#pragma once
// The main form over a package written onto a fresh machine, started the way the entry point
// starts it, with what the startup tests look at: the welcome labels, the support libraries of
// tests/fixtures/supportdll packaged as support DLLs, and the temporary folder.

#include <memory>
#include <string>
#include <vector>

#include "wizard/SetupMain.h"
#include "support/FreshMachine.h"
#include "tools/pack/PackageSpec.h"

namespace corvane::test {

// The text of message N of the built-in table, which the fixture packages carry.
std::string Message(std::size_t index);

inline int RightOf(const forms::TControl& control) { return control.Left() + control.Width(); }
inline int BottomOf(const forms::TControl& control) { return control.Top() + control.Height(); }

// Product "Demo" 1.0 with one selectable component "Main": Main.txt into %APPFOLDER%, which is
// %PROGRAMFILES%\Demo.
PackageSpec SmallPackage();

// The variant ("deny", "folders", "raises" ...) of the support library, packaged as Support.dll.
PackagedFile SupportLibrary(const std::string& variant);

class StartupTest : public FreshMachine {
 protected:
  static constexpr const char* kPackagePath = "C:\\Setup\\Product.exe";

  // Before the first platform call only: the account may not write below HKEY_LOCAL_MACHINE.
  void WithoutAdministratorRights() const;

  // Writes the package and creates the form over it, as the entry point does: FormCreate has run.
  TFormSetup& CreateForm(const PackageSpec& spec, const std::vector<std::string>& extraArguments = {});
  // The same over the package file that is already at kPackagePath.
  TFormSetup& OpenForm(const std::vector<std::string>& extraArguments = {});
  // The wizard's start: FormShow, then StartSetup when the installation is allowed.
  TFormSetup& StartWizard(const PackageSpec& spec);
  // Destroys the form, as the end of the process does.
  void DestroyForm() { form_.reset(); }

  // The first control of the form with this caption; nullptr when there is none.
  const forms::TControl* FindCaption(const std::string& caption) const;
  // The message boxes shown on the machine, each as "caption | icon | buttons | text".
  std::vector<std::string> ShownBoxes() const;
  // The names of the files in the machine's temporary folder, sorted.
  std::vector<std::string> TemporaryFiles() const;
  // The files below the application folder as "relative path: content", sorted.
  std::vector<std::string> InstalledFiles() const;

  std::unique_ptr<TFormSetup> form_;
};

}  // namespace corvane::test
