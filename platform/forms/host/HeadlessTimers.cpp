#include "platform/forms/host/HeadlessTimers.h"

#include <algorithm>
#include <map>

#include "platform/forms/Backend.h"

namespace corvane::forms::host {
namespace {

std::uint64_t now = 0;

// When each running timer fires next.
std::map<TTimer*, std::uint64_t>& Due() {
  static std::map<TTimer*, std::uint64_t> due;
  return due;
}

}  // namespace

void RunTimers(std::uint64_t milliseconds) {
  const std::uint64_t end = now + milliseconds;
  for (;;) {
    auto next = std::min_element(Due().begin(), Due().end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    if (next == Due().end() || next->second > end) break;
    TTimer* timer = next->first;
    now = next->second;
    next->second = now + timer->Interval();
    // The handler may stop, restart or destroy the timer.
    timer->Elapsed();
  }
  now = end;
}

}  // namespace corvane::forms::host

namespace corvane::forms::backend {

void StartTimer(TTimer& timer) { host::Due()[&timer] = host::now + timer.Interval(); }
void StopTimer(TTimer& timer) { host::Due().erase(&timer); }

}  // namespace corvane::forms::backend
