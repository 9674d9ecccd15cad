#pragma once
// The runtime's command line: argument 1 the package, argument 2 optionally "/silent".

#include <optional>
#include <string>
#include <vector>

namespace corvane {

// True when argument 2 asks for an installation without the wizard.
bool IsSilentRequested(const std::vector<std::string>& arguments);

// For a command line the runtime cannot work with, shows its box and gives the exit code to end
// with: 0 without arguments (the runtime explains itself), 1 for a package that does not exist.
// Nothing when the package argument names an existing file.
std::optional<int> RefuseCommandLine(const std::vector<std::string>& arguments);

}  // namespace corvane
