#pragma once
// The readme screen: the readme in the rich-text box with the Back button.

#include <string>

#include "wizard/SetupControls.h"

namespace corvane {

class TReadmeScreen {
 public:
  explicit TReadmeScreen(TSetupControls& controls) : controls_(controls) {}

  // Loads the readme (rich text or plain text, as the file is) and gives the box the focus; the
  // print button shows when there is a printer.
  void Show(const std::string& readmePath);
  void Hide();

 private:
  TSetupControls& controls_;
};

}  // namespace corvane
