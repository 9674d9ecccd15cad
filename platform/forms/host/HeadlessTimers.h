#pragma once
// Headless timers run on a clock of their own, which moves only when the scripted user waits.

#include <cstdint>

namespace corvane::forms::host {

// Lets the milliseconds pass: each running timer fires as often as its interval fits, in the
// order their moments come.
void RunTimers(std::uint64_t milliseconds);

}  // namespace corvane::forms::host
