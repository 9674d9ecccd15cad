#pragma once
// The short (8.3) form of a path, as the delayed moves and WININIT.INI want it.

#include <optional>
#include <string>

namespace corvane::platform {

// GetShortPathName of an existing file or folder; nothing (and LastError()) when the path does
// not exist.
std::optional<std::string> ShortPathName(const std::string& path);

}  // namespace corvane::platform
