// The host follows code page 1252: ASCII letters and the accented letters 0xC0-0xDE (but 0xD7,
// the multiplication sign) have lower-case partners 0x20 above them.

#include "platform/Text.h"

#include <algorithm>

namespace corvane::platform {
namespace {

bool IsUpper(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
bool IsLower(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7); }
char ToLower(char c) { return IsUpper(static_cast<unsigned char>(c)) ? static_cast<char>(c + 0x20) : c; }
char ToUpper(char c) { return IsLower(static_cast<unsigned char>(c)) ? static_cast<char>(c - 0x20) : c; }

}  // namespace

std::string AnsiLowerCase(const std::string& text) {
  std::string result = text;
  std::transform(result.begin(), result.end(), result.begin(), ToLower);
  return result;
}

std::string AnsiUpperCase(const std::string& text) {
  std::string result = text;
  std::transform(result.begin(), result.end(), result.begin(), ToUpper);
  return result;
}

int AnsiCompareText(const std::string& a, const std::string& b) {
  return AnsiLowerCase(a).compare(AnsiLowerCase(b));
}

}  // namespace corvane::platform
