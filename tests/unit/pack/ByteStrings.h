#pragma once
// Expected byte strings written as a mix of byte values and texts.

#include <initializer_list>
#include <string>

namespace corvane::test {

inline std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

}  // namespace corvane::test
