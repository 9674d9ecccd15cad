#pragma once
// The aborted screen: the aborted line and the done button, which only leaves.

#include "package/MessageTable.h"
#include "wizard/SetupControls.h"

namespace corvane {

class TAbortedScreen {
 public:
  TAbortedScreen(TSetupControls& controls, const TMessageTable& messages) : controls_(controls), messages_(messages) {}

  void Show();

 private:
  TSetupControls& controls_;
  const TMessageTable& messages_;
};

}  // namespace corvane
