#pragma once
// The plain text of an RTF document, as a rich-text box shows it: paragraphs end with CR LF,
// tabs stay, hexadecimal and Unicode escapes become code page 1252 characters, and the header's
// tables, pictures and ignorable destinations show nothing.

#include <string>

namespace corvane::forms {

std::string RtfToPlainText(const std::string& rtf);

}  // namespace corvane::forms
