/*
 * Gets the short form of a path from GetShortPathNameA by way of FilledText; an empty text is
 * reported as nullopt.
 */
#include "platform/ShortPath.h"

#include <windows.h>

#include "platform/win32/FilledText.h"

namespace corvane::platform {

std::optional<std::string> ShortPathName(const std::string& path) {
  std::string shortPath =
      FilledText([&](char* buffer, DWORD size) { return GetShortPathNameA(path.c_str(), buffer, size); });
  if (shortPath.empty()) return std::nullopt;
  return shortPath;
}

}  // namespace corvane::platform
