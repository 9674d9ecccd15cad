/*
 * Expands the percent macros of a text in two passes: ExpandMacros puts in the facts that hold for
 * the whole print job, and ExpandPageNumber fills in the number of one page. Both walk the text
 * from left to right and append to a new string, leaving the input untouched.
 */
#include "wizard/PrintMacros.h"

#include <cctype>
#include <optional>

#include "platform/System.h"

namespace corvane {
namespace {

// std::tolower is undefined for negative values, which a plain char above 127 can be, hence the
// cast to unsigned char.
char Lower(char character) { return static_cast<char>(std::tolower(static_cast<unsigned char>(character))); }

// The macro at text[at] (a "%") with the characters it takes; nothing for a sequence that stays.
struct Replacement {
  std::string text;
  std::size_t length;
};

std::optional<Replacement> MacroAt(const std::string& text, std::size_t at, const TPrintFacts& facts) {
  // Past the end of the text the letter counts as '\0', which matches no case, so a final "%"
  // stays.
  const char first = at + 1 < text.size() ? Lower(text[at + 1]) : '\0';
  const char second = at + 2 < text.size() ? Lower(text[at + 2]) : '\0';
  switch (first) {
    case '%':
      return Replacement{"%", 2};
    case 'd':
      return Replacement{platform::ShortDateString(facts.now), 2};
    case 't':
      return Replacement{platform::ShortTimeString(facts.now), 2};
    case 'n':
      return Replacement{std::to_string(facts.pages), 2};
    case 'f':
      if (second == 'd') return Replacement{platform::ShortDateString(facts.documentDate), 3};
      if (second == 't') return Replacement{platform::ShortTimeString(facts.documentDate), 3};
      if (second == 'n') return Replacement{facts.documentName, 3};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string ExpandMacros(const std::string& text, const TPrintFacts& facts) {
  std::string expanded;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Replacement> macro = text[i] == '%' ? MacroAt(text, i, facts) : std::nullopt;
    if (!macro) {
      // Only the "%" itself is copied and the scan resumes right after it: "%x%n" with 4 pages
      // gives "%x4".
      expanded += text[i++];
      continue;
    }
    expanded += macro->text;
    // Skips the macro as written, not as replaced. For "%%d" both percent signs are consumed, so
    // the result is "%d" and no date.
    i += macro->length;
  }
  return expanded;
}

std::string ExpandPageNumber(const std::string& text, int page) {
  std::string expanded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && Lower(text[i + 1]) == 'p') {
      expanded += std::to_string(page);
      ++i;
    } else {
      expanded += text[i];
    }
  }
  return expanded;
}

}  // namespace corvane
