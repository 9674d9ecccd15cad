#pragma once
// Placeholder tokens are compared upper-cased in ASCII only, whatever the system's locale.

#include <string>

namespace corvane {

inline std::string AsciiUpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace corvane
