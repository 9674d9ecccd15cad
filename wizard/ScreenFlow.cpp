/*
 * Connects the clicks of the shared buttons to the callbacks in TFlowActions, once, in the
 * constructor. The handlers capture this and look up actions_ at the click, so the object must
 * stay in place for as long as the buttons can be pressed.
 */
#include "wizard/ScreenFlow.h"

namespace corvane {

TScreenFlow::TScreenFlow(TSetupControls& controls, TFlowActions actions)
    : controls_(controls), actions_(std::move(actions)) {
  const std::pair<forms::TButton*, TTrigger> triggers[] = {
      {&controls_.BtnInstall, TTrigger::Install},       {&controls_.BtnReadme, TTrigger::Readme},
      {&controls_.BtnComponents, TTrigger::Components}, {&controls_.BtnAdvanced, TTrigger::Advanced},
      {&controls_.BtnExit, TTrigger::Exit},             {&controls_.BtnBack, TTrigger::Back},
      {&controls_.BtnProceed, TTrigger::Proceed},
      {&controls_.BtnLicenseYes, TTrigger::LicenseYes}, {&controls_.BtnLicenseNo, TTrigger::LicenseNo},
  };
  // Each handler gets its own copy of the trigger, as the array is gone once the constructor
  // returns.
  for (const auto& [button, trigger] : triggers) button->OnClick = [this, trigger = trigger] { actions_.press(trigger); };
  for (forms::TButton* exit : {&controls_.BtnAbort, &controls_.BtnRebootLater}) exit->OnClick = [this] { actions_.exit(); };
  controls_.BtnDone.OnClick = [this] { actions_.done(); };
  controls_.BtnRebootNow.OnClick = [this] { actions_.rebootNow(); };
  controls_.BtnPrint.OnClick = [this] { actions_.print(); };
}

void TScreenFlow::OpenAbortedScreen() {
  // Replaces the constructor's handler, so this button no longer runs the done action.
  controls_.BtnDone.OnClick = [this] { actions_.exit(); };
}

}  // namespace corvane
