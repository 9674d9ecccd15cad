/*
 * Creates the main form's controls at fixed positions and gives them their lasting properties. The
 * struct holds only references, so the form must outlive it. Members are initialised in the order
 * the struct declares them, whatever the order of the initialiser list, so moving a declaration
 * changes the order in which the controls are created. The two free functions let the screens
 * switch visibility afterwards.
 */
#include "wizard/SetupControls.h"

#include "platform/Printing.h"
#include "platform/forms/ImageList.h"

namespace corvane {
namespace {

constexpr int kLabelHeight = 13;

// T appears only in the return type, so callers must name it.
template <class T>
T& AddAt(forms::TForm& form, const char* name, int left, int top, int width, int height, bool visible) {
  T& control = form.Add<T>(name);
  control.SetBounds(left, top, width, height);
  control.SetVisible(visible);
  return control;
}

// The buttons share one height, so those at top 266 end at 295, 7 pixels above the bottom of a
// client area 302 high.
forms::TButton& AddButton(forms::TForm& form, const char* name, int left, int top, int width, bool visible) {
  return AddAt<forms::TButton>(form, name, left, top, width, 29, visible);
}

// Labels made here start hidden. The width matters for the two centred ones, which pass 498; the
// others leave it at 0.
forms::TLabel& AddLabel(forms::TForm& form, const char* name, int left, int top, int width = 0) {
  return AddAt<forms::TLabel>(form, name, left, top, width, kLabelHeight, false);
}

}  // namespace

void SetVisible(std::initializer_list<forms::TControl*> controls, bool visible) {
  // The pointers are used unchecked, so none in the list may be null.
  for (forms::TControl* control : controls) control->SetVisible(visible);
}

// The printers are asked for on each call, so the button follows what is installed when a screen
// opens, and it is hidden as well as shown here.
void ShowPrintButtonWhenPrinterKnown(forms::TButton& button) { button.SetVisible(!platform::PrinterNames().empty()); }

// All but the welcome column, the icons and the hint label start hidden.
TSetupControls::TSetupControls(forms::TForm& form)
    : ImageIconTop(AddAt<forms::TImage>(form, "ImageIconTop", 473, 7, 32, 32, true)),
      ImageIconBottom(AddAt<forms::TImage>(form, "ImageIconBottom", 7, 265, 32, 32, true)),
      BtnInstall(AddButton(form, "BtnInstall", 49, 126, 200, true)),
      BtnReadme(AddButton(form, "BtnReadme", 49, 161, 200, true)),
      BtnComponents(AddButton(form, "BtnComponents", 49, 196, 200, true)),
      BtnAdvanced(AddButton(form, "BtnAdvanced", 49, 231, 200, true)),
      BtnExit(AddButton(form, "BtnExit", 49, 266, 200, true)),
      MemoLicense(AddAt<forms::TRichEdit>(form, "MemoLicense", 7, 7, 498, 238, false)),
      TreeComponents(AddAt<forms::TTreeView>(form, "TreeComponents", 7, 7, 498, 182, false)),
      MemoComponent(AddAt<forms::TMemo>(form, "MemoComponent", 7, 190, 498, 56, false)),
      ListDrive(AddAt<forms::TListView>(form, "ListDrive", 7, 77, 498, 113, false)),
      EditFolder(AddAt<forms::TEdit>(form, "EditFolder", 7, 231, 498, 21, false)),
      BtnBack(AddButton(form, "BtnBack", 49, 266, 106, false)),
      BtnPrint(AddButton(form, "BtnPrint", 182, 266, 43, false)),
      BtnLicenseYes(AddButton(form, "BtnLicenseYes", 252, 266, 120, false)),
      BtnLicenseNo(AddButton(form, "BtnLicenseNo", 385, 266, 120, false)),
      CheckComponentsDetail(AddAt<forms::TCheckBox>(form, "CheckComponentsDetail", 161, 273, 120, 17, false)),
      BtnProceed(AddButton(form, "BtnProceed", 287, 266, 106, false)),
      BtnAbort(AddButton(form, "BtnAbort", 399, 266, 106, false)),
      BtnDone(AddButton(form, "BtnDone", 196, 140, 120, false)),
      BtnRebootNow(AddButton(form, "BtnRebootNow", 129, 175, 120, false)),
      BtnRebootLater(AddButton(form, "BtnRebootLater", 262, 175, 120, false)),
      CheckAllDrives(AddAt<forms::TCheckBox>(form, "CheckAllDrives", 7, 193, 498, 15, false)),
      LabelHint(AddAt<forms::TLabel>(form, "LabelHint", 259, 126, 246, 134, true)),
      LabelIdentity(AddLabel(form, "LabelIdentity", 7, 70)),
      LabelLicense(AddLabel(form, "LabelLicense", 7, 247)),
      LabelDone(AddLabel(form, "LabelDone", 7, 112, 498)),
      LabelReboot(AddLabel(form, "LabelReboot", 7, 147, 498)),
      LabelDrive(AddLabel(form, "LabelDrive", 7, 63)),
      LabelFolder(AddLabel(form, "LabelFolder", 7, 215)) {
  // The default button is the one Enter presses. Of these four only BtnInstall starts visible.
  for (forms::TButton* button : {&BtnInstall, &BtnProceed, &BtnDone, &BtnRebootNow}) button->SetDefault(true);
  // Esc leaves through whichever exit button the screen shows.
  for (forms::TButton* button : {&BtnExit, &BtnLicenseNo, &BtnAbort, &BtnRebootLater}) button->SetCancel(true);
  // The button is 43 wide and gets no caption here, so the picture has to identify it.
  BtnPrint.SetPicture(forms::PrinterPicture());
  ImageIconTop.SetTransparent(true);
  ImageIconBottom.SetTransparent(true);
  // The drive screen's labels too: opaque, they would stand as boxes on the window gradient.
  for (forms::TLabel* label : {&LabelHint, &LabelIdentity, &LabelLicense, &LabelDrive, &LabelFolder})
    label->SetTransparent(true);
  // Hint texts arrive at run time in varying lengths; wrapping breaks them at the label's width
  // beside the welcome buttons.
  LabelHint.SetWordWrap(true);
  TreeComponents.SetReadOnly(true);
  TreeComponents.SetShowRoot(false);
  TreeComponents.SetIndent(19);
  TreeComponents.SetImages(forms::ComponentImages());
  TreeComponents.SetStateImages(forms::CheckStateImages());
  MemoComponent.SetReadOnly(true);
  // Leaves the Enter key to the form's default button instead of the memo.
  MemoComponent.SetWantReturns(false);
  ListDrive.SetFont({.Name = "Tahoma", .Size = 8});
  // A label cannot take the focus, so its accelerator passes it to the control named here.
  LabelDrive.SetFocusControl(&ListDrive);
  LabelFolder.SetFocusControl(&EditFolder);
  for (forms::TLabel* centred : {&LabelDone, &LabelReboot}) {
    // An auto-sized label would shrink to its text and leave nothing to centre in. At left 7 and
    // width 498 the middle is 256, the same as that of BtnDone (196 + 60).
    centred->SetAutoSize(false);
    centred->SetAlignment(forms::taCenter);
  }
}

}  // namespace corvane
