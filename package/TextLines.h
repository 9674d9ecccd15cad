#pragma once
// The line rules of the package's texts (the message table, the packaged file names).

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Lines end at CR, LF or CR LF, and a NUL ends the text. Empty lines count, but a line break at
// the very end adds no line.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace corvane
