#pragma once
// The licence screen: the licence in the rich-text box, the question and its Yes and No buttons,
// and Back.

#include <string>

#include "package/MessageTable.h"
#include "wizard/SetupControls.h"

namespace corvane {

class TLicenseScreen {
 public:
  TLicenseScreen(TSetupControls& controls, const TMessageTable& messages) : controls_(controls), messages_(messages) {}

  // Loads the licence (rich text or plain text, as the file is) and gives the box the focus; the
  // print button shows when there is a printer.
  void Show(const std::string& licensePath);
  // Also before the hand-over, which leaves the window to the installation.
  void Hide();

 private:
  TSetupControls& controls_;
  const TMessageTable& messages_;
};

}  // namespace corvane
