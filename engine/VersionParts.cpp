/*
 * Splits a version text at its first dot into a major and a minor text, without checking that they
 * are digits.
 */
#include "engine/VersionParts.h"

namespace corvane {
namespace {

constexpr const char* kBlanks = " \t";

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<TVersionParts> SplitVersionParts(const std::string& version) {
  const std::string text = TrimBlanks(version);
  const std::size_t dot = text.find('.');
  // Refuses "5", ".5" and "5.", where one side would be empty.
  if (dot == std::string::npos || dot == 0 || dot + 1 >= text.size()) return std::nullopt;
  const std::string rest = text.substr(dot + 1);
  const std::size_t nextDot = rest.find('.');
  // For "2.5.1" the rest is "5.1" and nextDot is 1, so the minor part is "5".
  const bool minorEndsAtDot = nextDot != std::string::npos && nextDot > 0;
  return TVersionParts{text.substr(0, dot), minorEndsAtDot ? rest.substr(0, nextDot) : rest};
}

}  // namespace corvane
