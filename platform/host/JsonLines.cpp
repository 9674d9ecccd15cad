/*
 * Turns code page 1252 texts into UTF-8 and appends JSON objects to a file, one per line.
 * AppendJsonLine converts a copy, so the caller's object keeps its ANSI strings; a failed open or
 * write throws with the path and the reason.
 */
#include "platform/host/JsonLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/Errors.h"
#include "platform/host/CodePage1252.h"

namespace corvane::platform::host {

namespace {

void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // Three bytes are enough, as code page 1252 has no character above U+FFFF: the euro sign
    // U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

nlohmann::ordered_json Utf8Strings(const nlohmann::ordered_json& value) {
  if (value.is_string()) return AnsiToUtf8(value.get_ref<const std::string&>());
  if (!value.is_structured()) return value;
  nlohmann::ordered_json result = value;
  // Visits the values only; member names stay as they are and must already be valid UTF-8, or
  // dump() throws.
  for (auto& member : result) member = Utf8Strings(member);
  return result;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  for (char c : ansi) {
    const auto byte = static_cast<std::uint8_t>(c);
    AppendUtf8(UnicodeOfAnsi(byte), out);
  }
  return out;
}

// One write of the whole line to a file opened for appending: a kill leaves the line whole or
// absent, and lines of runs writing at once do not interleave.
void AppendJsonLine(const std::string& linuxPath, const nlohmann::ordered_json& object) {
  const std::string line = Utf8Strings(object).dump() + '\n';
  const int file = ::open(linuxPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) throw Exception("Cannot append to " + linuxPath + ": " + std::strerror(errno));
  const ssize_t written = ::write(file, line.data(), line.size());
  // Saved first, because close may change errno.
  const int error = errno;
  ::close(file);
  // A short write sets no errno, so it is reported as a full disk.
  if (written != static_cast<ssize_t>(line.size()))
    throw Exception("Cannot append to " + linuxPath + ": " + std::strerror(written < 0 ? error : ENOSPC));
}

}  // namespace corvane::platform::host
