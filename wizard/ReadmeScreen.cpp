/*
 * Fills the shared text box from a file and shows or hides it together with the buttons that
 * belong to it.
 */
#include "wizard/ReadmeScreen.h"

namespace corvane {

void TReadmeScreen::Show(const std::string& readmePath) {
  controls_.MemoLicense.LoadFromFile(readmePath);
  SetVisible({&controls_.MemoLicense, &controls_.BtnBack}, true);
  ShowPrintButtonWhenPrinterKnown(controls_.BtnPrint);
  controls_.MemoLicense.SetFocus();
}

void TReadmeScreen::Hide() { SetVisible({&controls_.MemoLicense, &controls_.BtnBack, &controls_.BtnPrint}, false); }

}  // namespace corvane
