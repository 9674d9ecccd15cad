#pragma once
// The machine's own clock in milliseconds, which moves only when the scripted user waits: the
// headless timers fire by it, and the programs the machine "runs" end by it.

#include <cstdint>
#include <functional>

namespace corvane::platform::host {

std::uint64_t SimulatedNow();
// Moves the clock on to `moment` (never back), doing on the way what was scheduled until then,
// in the order of its moments.
void AdvanceSimulatedClock(std::uint64_t moment);
// `action` runs when the clock reaches `moment`; at once when it already has.
void ScheduleAt(std::uint64_t moment, std::function<void()> action);

}  // namespace corvane::platform::host
