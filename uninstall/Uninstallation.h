#pragma once
// Undoing an installation from its log. The log is trusted as an update trusts it: what it names
// is removed, wherever it lies, and nothing it does not name; a line that could not have been
// written by an installation (one with control characters) is passed over.

#include <cstddef>
#include <string>
#include <vector>

#include "previous/PreviousLog.h"
#include "uninstall/UninstallTexts.h"

namespace corvane {

// Where the uninstallation reports how far it got: the window, or nothing in silent mode.
class TUninstallProgress {
 public:
  virtual ~TUninstallProgress() = default;
  virtual void BeginStage(const std::string& caption, std::size_t steps) = 0;
  virtual void Step() = 0;
};

// In this order, so that nothing is removed while something still needs it: the product's own
// removal command, the servers, the file types, the files, the registry entries, the product's
// registration, the log, then the folders left empty. Returns the items that could not be removed.
std::vector<std::string> Uninstall(const TPreviousLog& log, const std::string& logPath, const TUninstallTexts& texts,
                                   TUninstallProgress& progress);

}  // namespace corvane
