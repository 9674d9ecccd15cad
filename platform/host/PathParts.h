#pragma once
// Registry key paths and Windows paths are both names joined by backslashes.

#include <string>
#include <vector>

namespace corvane::platform::host {

// The names between backslashes, without empty ones.
inline std::vector<std::string> SplitAtBackslashes(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace corvane::platform::host
