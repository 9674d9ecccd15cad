#pragma once
// The shared files whose count this uninstallation has lowered, kept beside the log until the
// log goes, so that a run started again after a kill does not lower a count twice and remove a
// file another product still counts. Each path is recorded before its count is lowered: a kill
// in between leaves the count one too high, which keeps the file, never one too low.

#include <string>

#include "engine/SortedStrings.h"

namespace corvane {

class TCountJournal {
 public:
  // Reads what an earlier run recorded; a last line cut short by a kill does not count.
  explicit TCountJournal(std::string path);

  bool Contains(const std::string& file) const { return files_.count(file) != 0; }
  // Appends the path and waits until it is on the disk; raises EInOutError when it cannot.
  void Record(const std::string& file);
  void Remove() const;

 private:
  std::string path_;
  TSortedStrings files_;
};

}  // namespace corvane
