#pragma once
// A sorted list of texts without duplicates, compared without regard to case as the system
// compares them: the installed files, the previous files and the registry entries of a run.

#include <set>
#include <string>

#include "platform/Text.h"

namespace corvane {

struct TAnsiTextLess {
  bool operator()(const std::string& a, const std::string& b) const { return platform::AnsiCompareText(a, b) < 0; }
};

using TSortedStrings = std::set<std::string, TAnsiTextLess>;

}  // namespace corvane
