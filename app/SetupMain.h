#pragma once
// TFormSetup: the main window and the composition root of a run. It owns the package, the header
// and everything read from it; the work itself is done by the focused classes it holds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "package/PackageHeader.h"
#include "package/PackageStream.h"
#include "package/SupportFiles.h"
#include "platform/forms/Forms.h"

namespace corvane {

class TFormSetup : public forms::TForm {
 public:
  explicit TFormSetup(std::vector<std::string> arguments);
  ~TFormSetup() override;

  // Prepares the temporary folder, opens the package and reads its header. Raises on failure.
  void FormCreate();
  // The installation without the wizard.
  void RunSilent();

  // The process's exit code once the run is over.
  int ExitCode() const { return exitCode_; }

  const TPackageHeader& Header() const { return header_; }
  const std::string& TempFolder() const { return tempFolder_; }

  // The controls of the form's design.
  forms::TButton& BtnInstall;
  forms::TButton& BtnReadme;
  forms::TButton& BtnComponents;
  forms::TButton& BtnAdvanced;
  forms::TButton& BtnExit;
  forms::TButton& BtnBack;
  forms::TButton& BtnPrint;
  forms::TButton& BtnLicenseYes;
  forms::TButton& BtnProceed;
  forms::TButton& BtnLicenseNo;
  forms::TButton& BtnAbort;
  forms::TButton& BtnDone;
  forms::TButton& BtnRebootNow;
  forms::TButton& BtnRebootLater;
  forms::TLabel& LabelHint;
  forms::TLabel& LabelIdentity;
  forms::TLabel& LabelLicense;
  forms::TLabel& LabelDone;
  forms::TLabel& LabelReboot;
  forms::TLabel& LabelDrive;
  forms::TLabel& LabelFolder;
  forms::TCheckBox& CheckAllDrives;
  forms::TCheckBox& CheckComponentsDetail;

 private:
  void FormDestroy();
  std::string ChooseTempFolder() const;

  std::vector<std::string> arguments_;
  std::string tempFolder_;
  TPackageStream package_;
  TPackageHeader header_;
  std::optional<TSupportFiles> supportFiles_;  // from FormCreate on
  bool silent_ = false;
  int exitCode_ = 0;
};

}  // namespace corvane
