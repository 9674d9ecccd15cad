#pragma once
// The macros of the text printer's header and footer: %% a percent sign, %d and %t the date and
// time now, %fd and %ft the document's, %fn its name, %n the page count, %p the page number.
// Letters may be upper or lower case; any other sequence stays as it is.

#include <string>

#include "platform/Clock.h"

namespace corvane {

struct TPrintFacts {
  platform::LocalDateTime now;
  platform::LocalDateTime documentDate;
  std::string documentName;
  int pages = 0;
};

// Every macro but %p, which stays for ExpandPageNumber (as does the %p that %%p becomes). A
// replacement's own text is not expanded again.
std::string ExpandMacros(const std::string& text, const TPrintFacts& facts);
std::string ExpandPageNumber(const std::string& text, int page);

}  // namespace corvane
