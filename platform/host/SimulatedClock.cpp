/*
 * Keeps a simulated time and a queue of actions sorted by moment; advancing the clock runs those
 * that are due.
 */
#include "platform/host/SimulatedClock.h"

#include <map>
#include <utility>

namespace corvane::platform::host {
namespace {

std::uint64_t now = 0;

std::multimap<std::uint64_t, std::function<void()>>& Scheduled() {
  static std::multimap<std::uint64_t, std::function<void()>> scheduled;
  return scheduled;
}

}  // namespace

std::uint64_t SimulatedNow() { return now; }

void AdvanceSimulatedClock(std::uint64_t moment) {
  auto& scheduled = Scheduled();
  while (!scheduled.empty() && scheduled.begin()->first <= moment) {
    auto next = scheduled.begin();
    now = std::max(now, next->first);
    // The action leaves the queue before it runs, so it may itself schedule more or advance the
    // clock; whatever it adds up to `moment` still runs in this loop.
    std::function<void()> action = std::move(next->second);
    scheduled.erase(next);
    action();
  }
  now = std::max(now, moment);
}

void ScheduleAt(std::uint64_t moment, std::function<void()> action) {
  if (moment <= now) return action();
  Scheduled().emplace(moment, std::move(action));
}

}  // namespace corvane::platform::host
