#pragma once
// The uninstaller's run: started with an installation log's path, and "/silent" to remove without
// asking or showing anything.

#include <string>
#include <vector>

namespace corvane {

enum TUninstallExitCode : int {
  kUninstallRemoved = 0,
  kUninstallError = 1,         // no usable log: nothing was removed
  kUninstallDeclined = 2,      // the user said no
  kUninstallItemsLeft = 3,     // removed, but some items could not be
};

// `arguments` as the program got them, its own name first.
int RunUninstaller(const std::vector<std::string>& arguments);

}  // namespace corvane
