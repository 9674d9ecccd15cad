// The header and footer macros: each expanded once, %p last and per page.

#include "wizard/PrintMacros.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(PrintMacrosTest, EachMacroIsReplacedOnceAndOtherSequencesStay) {
  const TPrintFacts facts{{{2026, 12, 21, 1}, 9, 5, 0}, {{2024, 3, 15, 5}, 14, 30, 0}, "licence.txt", 3};
  const struct {
    const char* text;
    const char* expanded;  // before the page number
    const char* onPage2;
  } cases[] = {
      {"Page %p of %n", "Page %p of 3", "Page 2 of 3"},
      {"%d %t", "21/12/2026 09:05", "21/12/2026 09:05"},
      {"%FD %fT %Fn", "15/03/2024 14:30 licence.txt", "15/03/2024 14:30 licence.txt"},
      {"100%% %%p", "100% %p", "100% 2"},
      {"%%d stays", "%d stays", "%d stays"},
      {"%x %f %fx 5%", "%x %f %fx 5%", "%x %f %fx 5%"},
      {"%P", "%P", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string expanded = ExpandMacros(c.text, facts);
    EXPECT_EQ(expanded, c.expanded);
    EXPECT_EQ(ExpandPageNumber(expanded, 2), c.onPage2);
  }
}

}  // namespace
}  // namespace corvane
