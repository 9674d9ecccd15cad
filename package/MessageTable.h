#pragma once
// The package's message table: every text the wizard and the installation show, one per line.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "package/MessageFormat.h"

namespace corvane {

class TMessageTable {
 public:
  TMessageTable() = default;
  // One message per line of the text (SplitLines): the index is the line number.
  explicit TMessageTable(std::string_view text);

  std::size_t Count() const { return messages_.size(); }
  // An index beyond the end raises an error naming it.
  const std::string& Message(std::size_t index) const;
  std::string Format(std::size_t index, std::initializer_list<TFormatArg> args) const;

 private:
  std::vector<std::string> messages_;
};

}  // namespace corvane
