#pragma once
// The completion screen: the completion line, then the done button or the restart notice with
// its two buttons.

#include <string>

#include "lifecycle/Completion.h"
#include "package/MessageTable.h"
#include "wizard/SetupControls.h"

namespace corvane {

class TCompletionScreen {
 public:
  TCompletionScreen(TSetupControls& controls, const TMessageTable& messages) : controls_(controls), messages_(messages) {}

  // `productAndVersion` fills the completion line.
  void Show(const TCompletionOutcome& outcome, const std::string& productAndVersion);

 private:
  TSetupControls& controls_;
  const TMessageTable& messages_;
};

}  // namespace corvane
