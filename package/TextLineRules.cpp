/*
 * Plain character scans; an empty text passes both.
 */
#include "package/TextLineRules.h"

#include <algorithm>

namespace corvane {

bool IsSingleLine(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

bool IsRegistryName(std::string_view name) {
  // A signed char from 0x80 up would be negative and count as below 32.
  return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

}  // namespace corvane
