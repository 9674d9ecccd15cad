#pragma once
// Which action each button of the form runs. The form's buttons are shared by the screens, so
// the flow re-wires them as a screen opens.

#include <functional>

#include "wizard/SetupControls.h"

namespace corvane {

struct TFlowActions {
  std::function<void()> exit;       // ends the program
  std::function<void()> done;       // the after-installation actions, then the end
  std::function<void()> rebootNow;  // restarts the system and ends
};

class TScreenFlow {
 public:
  // Wires the buttons as the welcome screen and the completion screen use them.
  TScreenFlow(TSetupControls& controls, TFlowActions actions);

  // On the aborted screen the done button only leaves.
  void OpenAbortedScreen();

 private:
  TSetupControls& controls_;
  TFlowActions actions_;
};

}  // namespace corvane
