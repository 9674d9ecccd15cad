#pragma once
// Windows compares file, key and value names without regard to case, with the case rules of the
// ANSI code page (platform/Text.h); names keep the case they were created with.

#include <string>

#include "platform/Text.h"

namespace corvane::platform::host {

inline bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

// Drive letters are ASCII.
inline char UpperDriveLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace corvane::platform::host
