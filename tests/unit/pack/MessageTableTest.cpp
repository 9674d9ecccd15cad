#include "tools/pack/MessageTable.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace corvane {
namespace {

TEST(BuiltInMessages, HasALineForEveryIndexTheRuntimeReads) {
  EXPECT_EQ(BuiltInMessages().size(), kMessageCount);
}

TEST(BuiltInMessages, EachMessageTakesExactlyTheArgumentsTheRuntimePasses) {
  std::vector<std::string> messages = BuiltInMessages();
  for (std::size_t index = 0; index < messages.size(); ++index)
    EXPECT_EQ(ConversionsOf(messages[index]), MessageArguments(index)) << "message " << index << ": " << messages[index];
  EXPECT_NO_THROW(EncodeMessageTable(messages));
}

TEST(BuiltInMessages, KnownTextsSitOnTheirLines) {
  std::vector<std::string> messages = BuiltInMessages();
  const std::pair<std::size_t, const char*> known[] = {
      {4, "&Install"}, {12, "E&xit"}, {28, "< &Back"}, {29, "&Next >"}, {30, "&Cancel"},
      {50, "Please insert volume %d of the setup package and click OK."},
  };
  for (const auto& [index, text] : known) EXPECT_EQ(messages[index], text) << "message " << index;
}

TEST(EncodeMessageTable, RejectsTextsThatWouldMisformat) {
  std::vector<std::string> messages = BuiltInMessages();
  const std::pair<std::size_t, const char*> cases[] = {
      {50, "Insert volume %s"},     // wrong conversion
      {37, "Space: %s"},            // one argument short
      {5, "Install %s %s"},         // one argument too many
      {0, "100% %s"},               // a lone percent sign
  };
  for (const auto& [index, text] : cases) {
    std::vector<std::string> changed = messages;
    changed[index] = text;
    EXPECT_THROW(EncodeMessageTable(changed), Exception) << text;
  }
  messages[20] = "100% unformatted";  // a message shown unchanged may hold any percent sign
  EXPECT_NO_THROW(EncodeMessageTable(messages));
}

}  // namespace
}  // namespace corvane
