#pragma once
// Commands of the host build that stand in for what Windows does by itself: "--reboot" carries
// out the pending renames and deletions of the simulated machine, as its next start would.

#include <optional>

namespace corvane {

// The exit code when argument 1 names such a command; nothing when the arguments are a run's.
std::optional<int> RunHostCommand(int argc, char** argv);

}  // namespace corvane
