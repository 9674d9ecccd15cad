/*
 * Puts label and gauge pairs on a form and hands each pair out as a TProgressLine. The form
 * creates the controls, while lines_ owns the TLine objects, and destroying a TLine takes its two
 * controls off the form. A returned reference survives further additions, because the vector holds
 * pointers, but not RemoveProgressLines.
 */
#include "wizard/ProgressLines.h"

namespace corvane {

class TFormProgressLines::TLine : public TProgressLine {
 public:
  TLine(forms::TForm& form, forms::TLabel& label, forms::TGauge& gauge) : form_(form), label_(label), gauge_(gauge) {}
  ~TLine() override {
    form_.RemoveControl(label_);
    form_.RemoveControl(gauge_);
  }

  void SetCaption(const std::string& caption) override {
    label_.SetCaption(caption);
    form_.Repaint();
  }
  void SetMaximum(std::int64_t maximum) override { gauge_.SetMaxValue(maximum); }
  void SetPosition(std::int64_t position) override { gauge_.SetProgress(position); }
  std::int64_t Position() const override { return gauge_.Progress(); }

 private:
  forms::TForm& form_;
  forms::TLabel& label_;
  forms::TGauge& gauge_;
};

TFormProgressLines::TFormProgressLines(forms::TForm& form, const forms::TLabel& anchor)
    : form_(form), anchor_(anchor) {}

// Defaulted here because destroying the unique_ptrs needs the complete TLine, which the header
// only declares.
TFormProgressLines::~TFormProgressLines() = default;

TProgressLine& TFormProgressLines::AddProgressLine(const std::string& caption) {
  constexpr int kLeft = 7;
  // With no lines left the stack starts again at the anchor's current top.
  if (lines_.empty()) top_ = anchor_.Top();
  // The count keeps control names distinct, since lines are removed all at once.
  const std::string number = std::to_string(lines_.size());
  auto& label = form_.Add<forms::TLabel>("LabelProgress" + number);
  label.SetTransparent(true);
  label.SetBounds(kLeft, top_, 0, 0);
  label.SetCaption(caption);
  // An empty caption is no change, which would leave the label unmeasured and 0 high; the line
  // needs the height of its text.
  label.SetAutoSize(true);
  const int height = label.Height();
  top_ += height;
  auto& gauge = form_.Add<forms::TGauge>("GaugeProgress" + number);
  gauge.SetBounds(kLeft, top_, form_.ClientWidth() - 2 * kLeft, height + 7);
  // With top 70 and height 13, the label is at 70, the gauge at 83 is 20 high, and the next line
  // starts at 110, 7 below it.
  top_ += height + 14;
  lines_.push_back(std::make_unique<TLine>(form_, label, gauge));
  return *lines_.back();
}

void TFormProgressLines::RemoveProgressLines() { lines_.clear(); }

void TFormProgressLines::ProcessMessages() { forms::Application().ProcessMessages(); }

void TFormProgressLines::RepaintWindows() {
  form_.Repaint();
  if (alsoRepainted_) alsoRepainted_->Repaint();
}

}  // namespace corvane
