#pragma once
// Texts that end up on lines of their own: the installation log's, the registry file's and those
// of a ".url" file. One character too many there ends the line early and starts another.

#include <string_view>

namespace corvane {

// Neither a carriage return nor a line feed.
bool IsSingleLine(std::string_view text);
// A registry key or value name: no control character (below 0x20), so that no name can end a
// line of the registry or of the log, nor open a key on the line after.
bool IsRegistryName(std::string_view name);

}  // namespace corvane
