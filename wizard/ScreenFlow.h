#pragma once
// What each button of the form sets off. The buttons are shared by the screens: the flow buttons
// (the welcome column, Back, Proceed, the licence answers) press a trigger that the screen shown
// at the time turns into the next screen (FlowTable.h); the completion and inner-screen exits and
// the print button act directly.

#include <functional>

#include "wizard/FlowTable.h"
#include "wizard/SetupControls.h"

namespace corvane {

struct TFlowActions {
  std::function<void(TTrigger)> press;  // a flow button, on the screen shown now
  std::function<void()> exit;           // ends the program
  std::function<void()> done;           // the after-installation actions, then the end
  std::function<void()> rebootNow;      // restarts the system and ends
  std::function<void()> print;          // prints the text box
};

class TScreenFlow {
 public:
  TScreenFlow(TSetupControls& controls, TFlowActions actions);

  // On the aborted screen the done button only leaves.
  void OpenAbortedScreen();

 private:
  TSetupControls& controls_;
  TFlowActions actions_;
};

}  // namespace corvane
