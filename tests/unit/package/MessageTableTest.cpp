#include "package/MessageTable.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace corvane {
namespace {

TEST(MessageTable, IndexBeyondTheEndIsAnError) {
  const TMessageTable table("zero\none\n");
  EXPECT_EQ(table.Message(1), "one");
  try {
    table.Message(2);
    FAIL() << "found message 2";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find('2'), std::string::npos) << error.what();
  }
}

TEST(MessageTable, FormatsAMessageByIndex) {
  EXPECT_EQ(TMessageTable("\nInsert disk %d of %s").Format(1, {std::int64_t{3}, "Acme"}), "Insert disk 3 of Acme");
}

TEST(FormatText, UnderstandsOnlyPercentSDAndPercent) {
  struct Case {
    const char* pattern;
    std::initializer_list<TFormatArg> args;
    const char* expected;
  };
  const Case cases[] = {
      {"%s needs %d MB", {"Acme", std::int64_t{12}}, "Acme needs 12 MB"},
      {"%d%% done", {std::int64_t{-5}}, "-5% done"},
      {"%s and %s", {"one"}, "one and "},  // missing text argument
      {"volume %d", {}, "volume 0"},       // missing number argument
      {"%x %5d %-s %n %p %", {"unused"}, "%x %5d %-s %n %p %"},
      {"%s", {"%d %s %n"}, "%d %s %n"},                // arguments are never formats themselves
      {"%s|%d", {std::int64_t{7}, "text"}, "7|text"},  // an argument shows in the form it has
      {"plain", {"extra"}, "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, c.args), c.expected) << c.pattern;
}

}  // namespace
}  // namespace corvane
