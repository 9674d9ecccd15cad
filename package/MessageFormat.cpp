/*
 * Expands message patterns in one pass from left to right. FormatText copies ordinary characters
 * and lets ArgumentText turn each argument into text by its stored type, not by the conversion
 * letter.
 */
#include "package/MessageFormat.h"

namespace corvane {
namespace {

std::string ArgumentText(const TFormatArg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  return std::to_string(std::get<std::int64_t>(arg));
}

}  // namespace

std::string FormatText(const std::string& pattern, std::initializer_list<TFormatArg> args) {
  std::string result;
  const TFormatArg* nextArg = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A percent sign at the very end gets '\0' as its conversion and is copied as it stands.
    const char conversion = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] != '%' || (conversion != 's' && conversion != 'd' && conversion != '%')) {
      result += pattern[i];
      continue;
    }
    // Steps over the conversion letter. "%d%%" with 5 gives "5%", and the %% takes no argument.
    ++i;
    if (conversion == '%') {
      result += '%';
    } else if (nextArg != args.end()) {
      result += ArgumentText(*nextArg++);
    } else if (conversion == 'd') {
      result += '0';
    }
  }
  return result;
}

}  // namespace corvane
