#pragma once
// The runtime's line rules, checked where the writer puts a text into the package, so that
// corvane-pack names the manifest's faulty value instead of writing a package the runtime refuses.

#include <string>
#include <string_view>

namespace corvane {

// A text the installation log or a ".url" file keeps on a line of its own.
void RequireSingleLine(std::string_view text, const std::string& what);
// A registry key or value name.
void RequireRegistryName(std::string_view name, const std::string& what);

}  // namespace corvane
