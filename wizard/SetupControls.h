#pragma once
// The controls of the main form's design, which the screens show, hide and move. They are made
// on the form in the design's tab order, the labels last.

#include <initializer_list>

#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/TreeView.h"

namespace corvane {

// Shows or hides a screen's controls together.
void SetVisible(std::initializer_list<forms::TControl*> controls, bool visible);
// The print button of the readme and licence screens shows only while the system knows a printer.
void ShowPrintButtonWhenPrinterKnown(forms::TButton& button);

struct TSetupControls {
  explicit TSetupControls(forms::TForm& form);

  forms::TImage& ImageIconTop;
  forms::TImage& ImageIconBottom;
  forms::TButton& BtnInstall;
  forms::TButton& BtnReadme;
  forms::TButton& BtnComponents;
  forms::TButton& BtnAdvanced;
  forms::TButton& BtnExit;
  forms::TRichEdit& MemoLicense;
  forms::TTreeView& TreeComponents;
  forms::TMemo& MemoComponent;
  forms::TListView& ListDrive;
  forms::TEdit& EditFolder;
  forms::TButton& BtnBack;
  forms::TButton& BtnPrint;
  forms::TButton& BtnLicenseYes;
  forms::TButton& BtnLicenseNo;
  forms::TCheckBox& CheckComponentsDetail;
  forms::TButton& BtnProceed;
  forms::TButton& BtnAbort;
  forms::TButton& BtnDone;
  forms::TButton& BtnRebootNow;
  forms::TButton& BtnRebootLater;
  forms::TCheckBox& CheckAllDrives;
  forms::TLabel& LabelHint;
  forms::TLabel& LabelIdentity;
  forms::TLabel& LabelLicense;
  forms::TLabel& LabelDone;
  forms::TLabel& LabelReboot;
  forms::TLabel& LabelDrive;
  forms::TLabel& LabelFolder;
};

}  // namespace corvane
