#pragma once
// Placeholder tokens are compared upper-cased in ASCII only, and drive letters are ASCII letters,
// whatever the system's locale.

#include <string>

namespace corvane {

inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

inline std::string AsciiUpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace corvane
