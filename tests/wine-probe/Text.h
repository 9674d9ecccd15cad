#pragma once
// Window texts are read as UTF-16 and printed as UTF-8 JSON; arguments arrive in the ANSI code page.

#include <string>

namespace probe {

std::string Utf8FromWide(const std::wstring& text);
std::string Utf8FromAnsi(const std::string& text);
// The text as a label shows it: "&&" is one "&", any other "&" only marks the next letter.
std::string WithoutAccelerators(const std::string& text);

}  // namespace probe
