/*
 * Splits the support DLL's text into token entries in one pass over its "%" signs, then serves
 * lookups by exact comparison, so a token in lower case finds nothing.
 */
#include "folders/SystemFolderList.h"

#include <algorithm>

#include "folders/AsciiCase.h"
#include "package/TextLineRules.h"

namespace corvane {

TSystemFolderList::TSystemFolderList(const std::string& text) {
  std::size_t tokenStart = text.find('%');
  while (tokenStart != std::string::npos) {
    const std::size_t tokenEnd = text.find('%', tokenStart + 1);
    if (tokenEnd == std::string::npos) return;
    Entry entry;
    entry.token = AsciiUpperCase(text.substr(tokenStart, tokenEnd + 1 - tokenStart));
    std::size_t valueStart = tokenEnd + 1;
    if (valueStart < text.size() && text[valueStart] == '*') {
      entry.shared = true;
      ++valueStart;
    }
    // This "%" ends the value and opens the next token. Without one, npos minus valueStart still
    // covers the rest, so substr stops at the end of the text.
    tokenStart = text.find('%', valueStart);
    entry.value = text.substr(valueStart, tokenStart - valueStart);
    if (IsSingleLine(entry.value)) entries_.push_back(std::move(entry));
  }
}

const TSystemFolderList::Entry* TSystemFolderList::Find(const std::string& token) const {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.token == token; });
  return found == entries_.end() ? nullptr : &*found;
}

}  // namespace corvane
