/*
 * Lays out a caption label with a gauge below it and updates them as the uninstallation reports
 * its progress. BeginStage must come before the steps of a stage, since it sets the gauge's range
 * and puts it back to zero; each Step then moves it on by one.
 */
#include "uninstall/UninstallForm.h"

namespace corvane {
namespace {

constexpr int kClientWidth = 400;
constexpr int kClientHeight = 80;
constexpr int kMargin = 12;

}  // namespace

TFormUninstall::TFormUninstall(const std::string& title)
    : forms::TForm("TFormUninstall"),
      labelStage_(Add<forms::TLabel>("LabelStage")),
      gaugeProgress_(Add<forms::TGauge>("GaugeProgress")) {
  SetCaption(title);
  SetClientSize(kClientWidth, kClientHeight);
  labelStage_.SetBounds(kMargin, kMargin, 0, 0);
  // The same margin on both sides leaves 400 - 2 * 12 = 376 for the gauge.
  gaugeProgress_.SetBounds(kMargin, kMargin + 24, kClientWidth - 2 * kMargin, 20);
}

void TFormUninstall::BeginStage(const std::string& caption, std::size_t steps) {
  labelStage_.SetCaption(caption);
  gaugeProgress_.SetMaxValue(static_cast<std::int64_t>(steps));
  gaugeProgress_.SetProgress(0);
  Repaint();
  // Waiting messages are handled here and in Step, so the window keeps responding while the
  // removal is under way.
  forms::Application().ProcessMessages();
}

void TFormUninstall::Step() {
  gaugeProgress_.SetProgress(gaugeProgress_.Progress() + 1);
  forms::Application().ProcessMessages();
}

}  // namespace corvane
