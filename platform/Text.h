#pragma once
// Locale-aware case rules for single-byte ANSI texts, as the system applies them.

#include <string>

namespace corvane::platform {

std::string AnsiLowerCase(const std::string& text);
std::string AnsiUpperCase(const std::string& text);
// Compares without regard to case: negative, 0 or positive.
int AnsiCompareText(const std::string& a, const std::string& b);

}  // namespace corvane::platform
