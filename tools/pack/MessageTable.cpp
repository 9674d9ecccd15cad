/*
 * Checks a set of messages against the arguments the runtime formats them with and joins them into
 * the table's text. EncodeMessageTable gets the expected conversions from MessageArguments and the
 * actual ones from ConversionsOf, both as strings of letters such as "sd", so a plain comparison
 * covers number, kind and order.
 */
#include "tools/pack/MessageTable.h"

#include <map>

#include "package/TextLines.h"
#include "platform/Errors.h"
#include "tools/pack/EmbeddedData.h"

namespace corvane {

namespace {

// Every message the runtime formats, with the conversions of its arguments.
const std::map<std::size_t, std::string_view> kFormattedMessages = {
    {0, "s"},  {3, "s"},  {5, "s"},  {37, "sd"}, {40, "s"},  {41, "s"},   {45, "s"},
    {50, "d"}, {51, "s"}, {59, "s"}, {65, "s"},  {66, "s"},  {67, "s"},   {69, "s"},
    {72, "ss"}, {73, "s"}, {74, "s"}, {76, "sss"}, {86, "s"}, {89, "s"},
};

// "%s, %d" for "sd"; "none" for no conversions.
std::string Describe(std::string_view conversions) {
  if (conversions.empty()) return "none";
  std::string text;
  for (char conversion : conversions) text += std::string(text.empty() ? "" : ", ") + "%" + conversion;
  return text;
}

}  // namespace

// The view points into a string literal, so it stays valid for the whole run.
std::string_view MessageArguments(std::size_t index) {
  auto found = kFormattedMessages.find(index);
  return found == kFormattedMessages.end() ? std::string_view() : found->second;
}

std::string ConversionsOf(std::string_view text) {
  std::string conversions;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    // A % at the very end gets '\0' as its successor and is refused like any other bad conversion.
    // Widths and flags such as "%5d" fail too.
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (next != '%' && next != 's' && next != 'd')
      throw Exception("a % must be followed by s, d or another %");
    if (next != '%') conversions.push_back(next);
    // Steps over the second character, so that "%%s" is a percent sign and a letter s, not a
    // conversion.
    ++i;
  }
  return conversions;
}

std::string EncodeMessageTable(const std::vector<std::string>& messages) {
  // More messages than the runtime reads are accepted and written as well.
  if (messages.size() < kMessageCount)
    throw Exception("the message table has " + std::to_string(messages.size()) + " messages; the runtime reads " +
                    std::to_string(kMessageCount));
  std::string text;
  for (std::size_t index = 0; index < messages.size(); ++index) {
    const std::string& message = messages[index];
    // A line break would shift the index of each later message. The length 3 is needed because the
    // literal would otherwise end at its '\0'.
    if (message.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
      throw Exception("message " + std::to_string(index) + " contains a line break or a character code 0");
    std::string_view expected = MessageArguments(index);
    // Messages that are not formatted skip the check, so a lone "%" is allowed in them.
    if (!expected.empty()) {
      std::string found;
      try {
        found = ConversionsOf(message);
      } catch (const Exception& error) {
        throw Exception("message " + std::to_string(index) + ": " + error.what());
      }
      // Order counts: message 37 expects "sd", so a text with %d before %s is refused.
      if (found != expected)
        throw Exception("message " + std::to_string(index) + " must take the arguments " + Describe(expected) +
                        ", not " + Describe(found));
    }
    text += message;
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> BuiltInMessages() { return SplitLines(BuiltInMessageText()); }

}  // namespace corvane
