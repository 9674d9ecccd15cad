#pragma once
// A timer that runs OnTimer every Interval milliseconds from the message loop while it is
// enabled, as the VCL's does. On the host time passes only when the scripted user waits
// ("wait MS").

#include <cstdint>
#include <functional>

namespace corvane::forms {

class TTimer {
 public:
  TTimer() = default;
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned milliseconds);
  // Assigning the handler does not start the timer; SetEnabled or SetInterval does.
  std::function<void()> OnTimer;
  // Whether the timer is counting: enabled, with an interval and a handler.
  bool Running() const { return running_; }
  // The interval passed: runs OnTimer behind the application's exception handler.
  void Elapsed();

 private:
  void Update();

  bool enabled_ = true;
  unsigned interval_ = 1000;
  bool running_ = false;
};

}  // namespace corvane::forms
