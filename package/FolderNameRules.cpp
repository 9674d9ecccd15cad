/*
 * Decides whether a folder name is a placeholder, optionally followed by a path of plain names.
 * IsPlaceholderPath checks the token by hand and passes what follows its backslash to
 * ArePlainNames, which tests it piece by piece.
 */
#include "package/FolderNameRules.h"

#include "package/FileNameRules.h"

namespace corvane {
namespace {

bool IsAsciiAlphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool ArePlainNames(const std::string& path) {
  for (std::size_t start = 0;;) {
    const std::size_t end = path.find('\\', start);
    // For the last piece end is npos, and substr cuts the oversized count at the end of the
    // string.
    if (!IsPlainFileName(path.substr(start, end - start))) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace

bool IsPlaceholderPath(const std::string& name) {
  if (name.empty() || name[0] != '%') return false;
  std::size_t close = 1;
  while (close < name.size() && IsAsciiAlphanumeric(name[close])) ++close;
  // Refuses "%%", which has no characters between the signs, and "%APP", which is never closed.
  if (close == 1 || close == name.size() || name[close] != '%') return false;
  const std::string rest = name.substr(close + 1);
  // "%APP%" and "%APP%\bin" can pass, while "%APP%bin" fails for want of the backslash.
  return rest.empty() || (rest[0] == '\\' && ArePlainNames(rest.substr(1)));
}

}  // namespace corvane
