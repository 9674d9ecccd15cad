#pragma once
// The message table: one text per line, its line number its message index.

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Indices 0 to 90 are read by the runtime.
inline constexpr std::size_t kMessageCount = 91;

// The printf conversions the runtime formats message `index` with, in order ("sd" for %s then
// %d); empty for a message shown unchanged.
std::string_view MessageArguments(std::size_t index);

// The conversions a text holds, in order ("%%" is a literal percent sign); throws for a
// conversion other than %s and %d.
std::string ConversionsOf(std::string_view text);

// Checks that there are enough messages and that each formatted one takes exactly the
// arguments the runtime passes, then joins them into the table's text.
std::string EncodeMessageTable(const std::vector<std::string>& messages);

// The English table built into the writer.
std::vector<std::string> BuiltInMessages();

}  // namespace corvane
