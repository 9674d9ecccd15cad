/*
 * Keeps the next due moment of each running timer in one map, which StartTimer fills and StopTimer
 * empties. RunTimers repeatedly takes the earliest entry, moves the simulated clock to it and
 * fires the timer, then moves the clock to the end of the wait. From 0, a wait of 250 with an
 * interval of 100 fires at 100 and 200 and leaves 300 due.
 */
#include "platform/forms/host/HeadlessTimers.h"

#include <algorithm>
#include <map>

#include "platform/forms/Backend.h"
#include "platform/host/SimulatedClock.h"

namespace corvane::forms::host {
namespace {

using platform::host::AdvanceSimulatedClock;
using platform::host::SimulatedNow;

// When each running timer fires next.
std::map<TTimer*, std::uint64_t>& Due() {
  static std::map<TTimer*, std::uint64_t> due;
  return due;
}

}  // namespace

void RunTimers(std::uint64_t milliseconds) {
  const std::uint64_t end = SimulatedNow() + milliseconds;
  for (;;) {
    auto next = std::min_element(Due().begin(), Due().end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    if (next == Due().end() || next->second > end) break;
    TTimer* timer = next->first;
    AdvanceSimulatedClock(next->second);
    // The next moment is set before the handler runs, because the handler may erase this entry and
    // leave the iterator invalid. For the same reason the search starts afresh each round.
    next->second = SimulatedNow() + timer->Interval();
    // The handler may stop, restart or destroy the timer.
    timer->Elapsed();
  }
  AdvanceSimulatedClock(end);
}

}  // namespace corvane::forms::host

namespace corvane::forms::backend {

void StartTimer(TTimer& timer) { host::Due()[&timer] = platform::host::SimulatedNow() + timer.Interval(); }
void StopTimer(TTimer& timer) { host::Due().erase(&timer); }

}  // namespace corvane::forms::backend
