#pragma once
// The controls of the main form's design, which the screens show, hide and move. They are made
// on the form in tab order.

#include "platform/forms/Forms.h"

namespace corvane {

struct TSetupControls {
  explicit TSetupControls(forms::TForm& form);

  forms::TImage& ImageIconTop;
  forms::TImage& ImageIconBottom;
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
};

}  // namespace corvane
