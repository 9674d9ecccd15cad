#pragma once
// The lines of an earlier installation's log, read as a text file is read: a line ends at CR LF,
// LF or a lone CR, and the last line needs no end.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// A whole line holding a decimal integer.
std::optional<std::int64_t> ParseDecimal(const std::string& line);

class TLogLines {
 public:
  explicit TLogLines(std::string text) : text_(std::move(text)) {}
  // The whole file; an unreadable one reads as empty.
  static TLogLines FromFile(const std::string& path);

  bool AtEnd() const { return position_ >= text_.size(); }
  // Nothing once the end has been reached.
  std::optional<std::string> ReadLine();
  // A whole line holding a decimal integer; nothing for any other line or at the end.
  std::optional<std::int64_t> ReadNumber();

 private:
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace corvane
