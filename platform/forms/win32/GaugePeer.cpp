// The common control's range is 32-bit; the gauge counts bytes, so positions are scaled.

#include <algorithm>

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

#include <commctrl.h>

namespace corvane::forms::win32 {
namespace {

// Shows a gauge as a progress bar whose range is fixed at 0 to 10000 steps, whatever the gauge's
// maximum. StyleChanged sends colours and position together, and the constructor calls it once for
// the first state.
class GaugePeer : public WindowPeer {
 public:
  explicit GaugePeer(TGauge& gauge) : WindowPeer(gauge, CommonControlClass(PROGRESS_CLASSA), 0), gauge_(gauge) {
    SendMessageA(window(), PBM_SETRANGE32, 0, kSteps);
    StyleChanged();
  }

 private:
  static constexpr int kSteps = 10000;

  void StyleChanged() override {
    SendMessageA(window(), PBM_SETBARCOLOR, 0, static_cast<LPARAM>(ColourRef(gauge_.ForeColor())));
    SendMessageA(window(), PBM_SETBKCOLOR, 0, static_cast<LPARAM>(ColourRef(gauge_.BackColor())));
    const std::int64_t maximum = gauge_.MaxValue();
    // Multiplying before dividing keeps the fraction: 3000000 of 12000000 gives 2500 steps. A
    // maximum of zero or less shows an empty bar.
    const std::int64_t position = maximum > 0 ? gauge_.Progress() * kSteps / maximum : 0;
    SendMessageA(window(), PBM_SETPOS, static_cast<WPARAM>(std::clamp<std::int64_t>(position, 0, kSteps)), 0);
  }

  TGauge& gauge_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TGauge& gauge) { return std::make_unique<win32::GaugePeer>(gauge); }

}  // namespace corvane::forms::backend
