#pragma once
// The uninstaller's window: the stage being worked on and a gauge, shown while it removes.

#include "platform/forms/Forms.h"
#include "uninstall/Uninstallation.h"

namespace corvane {

class TFormUninstall : public forms::TForm, public TUninstallProgress {
 public:
  explicit TFormUninstall(const std::string& title);

  void BeginStage(const std::string& caption, std::size_t steps) override;
  void Step() override;

  // The uninstallation cannot be stopped halfway: closing waits for its end.
  bool CloseQuery() override { return false; }

 private:
  forms::TLabel& labelStage_;
  forms::TGauge& gaugeProgress_;
};

}  // namespace corvane
