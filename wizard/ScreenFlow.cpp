#include "wizard/ScreenFlow.h"

namespace corvane {

TScreenFlow::TScreenFlow(TSetupControls& controls, TFlowActions actions)
    : controls_(controls), actions_(std::move(actions)) {
  for (forms::TButton* exit :
       {&controls_.BtnExit, &controls_.BtnLicenseNo, &controls_.BtnAbort, &controls_.BtnRebootLater})
    exit->OnClick = [this] { actions_.exit(); };
  controls_.BtnDone.OnClick = [this] { actions_.done(); };
  controls_.BtnRebootNow.OnClick = [this] { actions_.rebootNow(); };
}

void TScreenFlow::OpenAbortedScreen() {
  controls_.BtnDone.OnClick = [this] { actions_.exit(); };
}

}  // namespace corvane
