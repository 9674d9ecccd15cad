/*
 * Cuts the text in one pass, copying each line out.
 */
#include "package/TextLines.h"

namespace corvane {

std::vector<std::string> SplitLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> lines;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(lineStart, i - lineStart));
    // Skipping the LF keeps CR LF from adding an empty line: "a\r\nb" gives "a" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lineStart = i + 1;
  }
  if (lineStart < text.size()) lines.emplace_back(text.substr(lineStart));
  return lines;
}

}  // namespace corvane
