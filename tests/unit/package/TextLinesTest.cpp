#include "package/TextLines.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::string_literals;

TEST(SplitLines, EndsLinesAtEveryKindOfLineBreak) {
  using Lines = std::vector<std::string>;
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"last\r\n", {"last"}},          // a final break adds nothing
      {"a\r\n\r\nb", {"a", "", "b"}},  // two breaks, one empty line
      {"a\r\n\r\n", {"a", ""}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
      {"\n", {""}},
      {"a\nb\0c\nd"s, {"a", "b"}},  // NUL ends the text
      {"\0a"s, {}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitLines(text), lines) << testing::PrintToString(text);
}

}  // namespace
}  // namespace corvane
