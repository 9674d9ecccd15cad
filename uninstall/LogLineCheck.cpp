/*
 * Accepts a line unless one of its bytes is a control character; an empty line passes.
 */
#include "uninstall/LogLineCheck.h"

#include <algorithm>

namespace corvane {

bool IsUsableLogLine(const std::string& line) {
  return std::none_of(line.begin(), line.end(), [](char c) {
    // Where char is signed, a letter such as 0xE4 is negative and would count as below 0x20
    // without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace corvane
