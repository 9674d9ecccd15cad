#include "folders/Paths.h"

#include "platform/System.h"

namespace corvane {
namespace {

// The 0-based index where the name part begins: after the last backslash or colon that is a
// character of its own.
std::size_t NameStart(const std::string& path) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (platform::IsLeadByte(static_cast<unsigned char>(path[i]))) {
      ++i;
      continue;
    }
    if (path[i] == '\\' || path[i] == ':') start = i + 1;
  }
  return start;
}

}  // namespace

bool IsBackslashAt(const std::string& text, std::size_t position) {
  if (position < 1 || position > text.size()) return false;
  std::size_t i = 0;
  while (i < position - 1) i += platform::IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  return i == position - 1 && text[i] == '\\';
}

std::string AddTrailingBackslash(const std::string& path) {
  return IsBackslashAt(path, path.size()) ? path : path + '\\';
}

std::string RemoveTrailingBackslash(const std::string& path) {
  return IsBackslashAt(path, path.size()) ? path.substr(0, path.size() - 1) : path;
}

std::string ExtractFilePath(const std::string& path) { return path.substr(0, NameStart(path)); }

std::string ExtractFileName(const std::string& path) { return path.substr(NameStart(path)); }

}  // namespace corvane
