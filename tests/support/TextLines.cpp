/*
 * Cuts a text at its line ends and checks that nothing is left over.
 */
#include "support/TextLines.h"

#include <gtest/gtest.h>

namespace corvane::test {

std::vector<std::string> EndedLines(const std::string& text, const std::string& lineEnd) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size())
    lines.push_back(text.substr(start, end - start));
  // For "a\r\nb" the start stays at 3 while the size is 4.
  EXPECT_EQ(start, text.size()) << "the last line is ended";
  return lines;
}

}  // namespace corvane::test
