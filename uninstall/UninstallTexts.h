#pragma once
// The uninstaller's texts come from the log, in the language the package spoke; a log whose
// header is damaged falls back to English.

#include <string>

#include "previous/PreviousLog.h"

namespace corvane {

struct TUninstallTexts {
  std::string title;          // "Remove <full product title> from this computer"
  std::string question;       // whether to remove the product
  std::string removingFiles;  // the progress lines
  std::string removingRegistry;
  std::string removed;        // the two endings
  std::string itemsLeft;
};

TUninstallTexts UninstallTextsOf(const TPreviousLog& log);

}  // namespace corvane
