#pragma once
// Placeholder tokens in package texts: "%", ASCII letters and digits, "%", in any case.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Upper case with both percent signs: the package's special folders, the system folders and the
// setup's own folder and drive. A support DLL may define others.
std::span<const std::string_view> BuiltInPlaceholders();
bool IsBuiltInPlaceholder(std::string_view token);

// Every token in the text, in order, as written.
std::vector<std::string> PlaceholderTokens(std::string_view text);

}  // namespace corvane
