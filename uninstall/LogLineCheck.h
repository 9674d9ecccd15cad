#pragma once
// Log lines become paths, key names and command lines: a control character in one means the log
// was damaged or altered, and such a line never reaches a file call, the registry or a program.

#include <string>

namespace corvane {

// True when the line holds no control character (below 0x20, and 0x7F).
bool IsUsableLogLine(const std::string& line);

}  // namespace corvane
