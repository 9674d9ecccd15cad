#pragma once
// The runtime's command line: argument 1 the package, argument 2 optionally "/silent".

#include <string>
#include <vector>

namespace corvane {

// True when argument 2 asks for an installation without the wizard.
bool IsSilentRequested(const std::vector<std::string>& arguments);

// Shows the box for a command line the runtime cannot work with and returns false; true when the
// package argument names an existing file.
bool CheckPackageArgument(const std::vector<std::string>& arguments);

}  // namespace corvane
