/*
 * Finds percent-sign tokens in a text and tells whether a token is one of a fixed list of built-in
 * names.
 */
#include "package/Placeholders.h"

#include <algorithm>
#include <array>

#include "platform/Text.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 20> kBuiltIn = {
    "%APPFOLDER%",        "%APPCOMMONFOLDER%",  "%APPMENU%",      "%PROGRAMFILES%", "%COMMONFILES%",
    "%STARTMENU%",        "%PROGRAMSMENU%",     "%DESKTOP%",      "%SENDTO%",       "%STARTUP%",
    "%MYDOCUMENTS%",      "%COMMONDOCUMENTS%",  "%APPDATAROOT%",  "%LOCALAPPDATAROOT%",
    "%COMMONAPPDATAROOT%", "%WINDOWS%",         "%SYSTEM%",       "%SYSTEMDRIVE%",  "%SETUPFOLDER%",
    "%SETUPDRIVE%",
};

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::span<const std::string_view> BuiltInPlaceholders() { return kBuiltIn; }

bool IsBuiltInPlaceholder(std::string_view token) {
  // The list is in upper case with both percent signs, so "%desktop%" matches and "desktop" does
  // not.
  return std::find(kBuiltIn.begin(), kBuiltIn.end(), platform::AnsiUpperCase(std::string(token))) != kBuiltIn.end();
}

std::vector<std::string> PlaceholderTokens(std::string_view text) {
  std::vector<std::string> tokens;
  for (std::size_t start = text.find('%'); start != std::string_view::npos;) {
    std::size_t end = start + 1;
    while (end < text.size() && IsAsciiLetterOrDigit(text[end])) ++end;
    if (end < text.size() && text[end] == '%' && end > start + 1) {
      tokens.emplace_back(text.substr(start, end + 1 - start));
      // The sign that closes a token cannot open another one, so the search goes on behind it.
      start = text.find('%', end + 1);
    } else {
      // Only the failed opening sign is passed over, since the sign that stopped the scan may open
      // a token itself: "%%DESKTOP%" fails at the first sign and gives "%DESKTOP%" from the
      // second.
      start = text.find('%', start + 1);
    }
  }
  return tokens;
}

}  // namespace corvane
