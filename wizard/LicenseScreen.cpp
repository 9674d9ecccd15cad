#include "wizard/LicenseScreen.h"

namespace corvane {

void TLicenseScreen::Show(const std::string& licensePath) {
  TSetupControls& c = controls_;
  c.MemoLicense.LoadFromFile(licensePath);
  // The space line of the component screen may have given the label a font of its own; it keeps it.
  c.LabelLicense.SetCaption(messages_.Message(16));
  c.BtnLicenseYes.SetCaption(messages_.Message(17));
  c.BtnLicenseNo.SetCaption(messages_.Message(18));
  SetVisible({&c.MemoLicense, &c.LabelLicense, &c.BtnLicenseYes, &c.BtnLicenseNo, &c.BtnBack}, true);
  ShowPrintButtonWhenPrinterKnown(c.BtnPrint);
  c.MemoLicense.SetFocus();
}

void TLicenseScreen::Hide() {
  TSetupControls& c = controls_;
  SetVisible({&c.MemoLicense, &c.LabelLicense, &c.BtnPrint, &c.BtnLicenseNo, &c.BtnLicenseYes, &c.BtnBack}, false);
}

}  // namespace corvane
