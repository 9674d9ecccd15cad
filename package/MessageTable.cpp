/*
 * Splits the message text into lines once and serves them by position. Format fetches its pattern
 * through Message, so both refuse an index that is out of range.
 */
#include "package/MessageTable.h"

#include "package/TextLines.h"
#include "platform/Errors.h"

namespace corvane {

TMessageTable::TMessageTable(std::string_view text) : messages_(SplitLines(text)) {}

const std::string& TMessageTable::Message(std::size_t index) const {
  if (index >= messages_.size()) {
    throw Exception("Message " + std::to_string(index) + " is missing from the setup package's message table");
  }
  // The reference points into the table and is valid only until the table is destroyed or assigned
  // to.
  return messages_[index];
}

std::string TMessageTable::Format(std::size_t index, std::initializer_list<TFormatArg> args) const {
  return FormatText(Message(index), args);
}

}  // namespace corvane
