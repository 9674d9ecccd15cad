// The host follows code page 1252: ASCII letters and the accented letters 0xC0-0xDE (but 0xD7,
// the multiplication sign) have lower-case partners 0x20 above them.

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace corvane::platform {
namespace {

constexpr bool IsUpper(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
constexpr bool IsLower(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7); }

// Tables, as every file name lookup folds the name.
template <typename Rule>
constexpr std::array<char, 256> CaseTable(Rule rule) {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<char>(rule(static_cast<unsigned char>(c)));
  return table;
}

constexpr auto kLower = CaseTable([](unsigned char c) { return IsUpper(c) ? c + 0x20 : c; });
constexpr auto kUpper = CaseTable([](unsigned char c) { return IsLower(c) ? c - 0x20 : c; });

char ToLower(char c) { return kLower[static_cast<unsigned char>(c)]; }
char ToUpper(char c) { return kUpper[static_cast<unsigned char>(c)]; }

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

// As AnsiLowerCase(a).compare(AnsiLowerCase(b)), without making either.
int AnsiCompareText(const std::string& a, const std::string& b) {
  const std::size_t common = std::min(a.size(), b.size());
  // Sorted paths share long prefixes: equal bytes are passed over eight at a time.
  std::size_t i = 0;
  for (std::uint64_t x = 0, y = 0; i + 8 <= common; i += 8) {
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) break;
  }
  for (; i < common; ++i) {
    if (a[i] == b[i]) continue;
    const auto x = static_cast<unsigned char>(ToLower(a[i])), y = static_cast<unsigned char>(ToLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace corvane::platform
