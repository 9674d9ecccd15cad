#include "platform/host/JsonLines.h"

#include <cstdint>
#include <fstream>

#include "platform/Errors.h"

namespace corvane::platform::host {

namespace {

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; its five unused codes stay C1 controls.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

nlohmann::ordered_json Utf8Strings(const nlohmann::ordered_json& value) {
  if (value.is_string()) return AnsiToUtf8(value.get_ref<const std::string&>());
  if (!value.is_structured()) return value;
  nlohmann::ordered_json result = value;
  for (auto& member : result) member = Utf8Strings(member);
  return result;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  for (char c : ansi) {
    const auto byte = static_cast<std::uint8_t>(c);
    AppendUtf8(byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte, out);
  }
  return out;
}

void AppendJsonLine(const std::string& linuxPath, const nlohmann::ordered_json& object) {
  std::ofstream out(linuxPath, std::ios::binary | std::ios::app);
  out << Utf8Strings(object).dump() << '\n';
  if (!out) throw Exception("Cannot append to " + linuxPath);
}

}  // namespace corvane::platform::host
