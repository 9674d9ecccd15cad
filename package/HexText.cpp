/*
 * Turns each byte into two hexadecimal digits, high half first, so 0x3A becomes "3a".
 */
#include "package/HexText.h"

namespace corvane {

std::string HexText(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // Unsigned, so that bytes from 0x80 up do not give a negative digit index.
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

}  // namespace corvane
