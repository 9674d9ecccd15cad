#include "platform/forms/Timer.h"

#include "platform/forms/Backend.h"

namespace corvane::forms {

TTimer::~TTimer() {
  if (running_) backend::StopTimer(*this);
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(unsigned milliseconds) {
  interval_ = milliseconds;
  Update();
}

// A change restarts the count, as KillTimer and SetTimer do.
void TTimer::Update() {
  if (running_) backend::StopTimer(*this);
  running_ = enabled_ && interval_ > 0 && OnTimer;
  if (running_) backend::StartTimer(*this);
}

void TTimer::Elapsed() {
  if (OnTimer) Application().HandleEvent(OnTimer);
}

}  // namespace corvane::forms
