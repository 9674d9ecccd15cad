/*
 * Splits a log held in memory into lines and parses whole-line numbers. FromFile reads everything
 * first; ReadLine and ReadNumber then advance one shared position. A line is used up even when
 * ReadNumber finds no number in it.
 */
#include "previous/LogLines.h"

#include <algorithm>
#include <charconv>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace corvane {

std::optional<std::int64_t> ParseDecimal(const std::string& line) {
  std::int64_t value = 0;
  const char* end = line.data() + line.size();
  const auto [stop, error] = std::from_chars(line.data(), end, value);
  // The number must fill the line: "12a" stops early, while " 5", "+5" and values beyond 64 bits
  // are refused as well.
  if (line.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

TLogLines TLogLines::FromFile(const std::string& path) {
  std::optional<platform::File> file =
      platform::File::TryOpen(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  std::string text;
  if (!file) return TLogLines(std::move(text));
  char buffer[65536];
  try {
    while (const std::size_t count = file->Read(buffer, sizeof buffer)) text.append(buffer, count);
  } catch (const EInOutError&) {
    // What was read before the failure is all that is known.
  }
  return TLogLines(std::move(text));
}

std::optional<std::string> TLogLines::ReadLine() {
  if (AtEnd()) return std::nullopt;
  // When no line end follows, npos is cut down to the text's size and the rest is the last line.
  const std::size_t end = std::min(text_.find_first_of("\r\n", position_), text_.size());
  std::string line = text_.substr(position_, end - position_);
  position_ = end;
  // CR and LF are each skipped at most once, so "A\r\n\r\nB" yields "A", "" and "B".
  if (position_ < text_.size() && text_[position_] == '\r') ++position_;
  if (position_ < text_.size() && text_[position_] == '\n') ++position_;
  return line;
}

std::optional<std::int64_t> TLogLines::ReadNumber() {
  const std::optional<std::string> line = ReadLine();
  return line ? ParseDecimal(*line) : std::nullopt;
}

}  // namespace corvane
