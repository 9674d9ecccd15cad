#pragma once
// Removing the files an installation logged. A file that Windows counts in SharedDLLs is counted
// down and removed only when no product counts it any more; a file in use goes at the next start.

#include <string>

#include "engine/RegistryKey.h"
#include "folders/SystemFolders.h"
#include "uninstall/CountJournal.h"

namespace corvane {

enum class TFileOutcome {
  Removed,
  AtRestart,  // in use now: removed when Windows starts next
  Kept,       // still counted for another product
  Missing,    // nothing there (its count, if any, is still lowered)
  Failed,     // could not be removed: an item the user is told about
};

class TFileRemover {
 public:
  TFileRemover(const TSystemFolders& folders, TCountJournal& journal);

  TFileOutcome Remove(const std::string& path);
  // The uninstaller's own file, which is running: it is also kept while another product's
  // registration names it without counting it.
  TFileOutcome RemoveUninstaller(const std::string& path, const std::string& productName);

 private:
  TFileOutcome RemoveCounted(const std::string& path, bool running);
  TFileOutcome RemoveUncounted(const std::string& path, bool running);

  const TSystemFolders& folders_;
  TCountJournal& journal_;
  TRegistryKey counts_;
};

}  // namespace corvane
