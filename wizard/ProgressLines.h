#pragma once
// The installation's progress lines on the main form: a label and a gauge each, stacked from the
// top of the identity label down.

#include <memory>
#include <vector>

#include "engine/Progress.h"
#include "platform/forms/Forms.h"

namespace corvane {

class TFormProgressLines : public TProgressDisplay {
 public:
  // `anchor`'s top is where the first line goes.
  TFormProgressLines(forms::TForm& form, const forms::TLabel& anchor);
  ~TFormProgressLines() override;

  TProgressLine& AddProgressLine(const std::string& caption) override;
  void RemoveProgressLines() override;
  void ProcessMessages() override;
  void RepaintWindows() override;
  // A window that RepaintWindows repaints with the form (the background window once it shows).
  void AlsoRepaint(forms::TForm& window) { alsoRepainted_ = &window; }

 private:
  class TLine;

  forms::TForm& form_;
  const forms::TLabel& anchor_;
  std::vector<std::unique_ptr<TLine>> lines_;
  int top_ = 0;
  forms::TForm* alsoRepainted_ = nullptr;
};

}  // namespace corvane
