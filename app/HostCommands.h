#pragma once
// Commands of the host build that a run of a package never takes: "--help" and "--version" for a
// user at a terminal, and "--reboot", which stands in for what Windows does by itself at a start:
// it carries out the pending renames and deletions of the simulated machine.

#include <optional>

namespace corvane {

// The exit code when argument 1 names such a command; nothing when the arguments are a run's.
std::optional<int> RunHostCommand(int argc, char** argv);

}  // namespace corvane
