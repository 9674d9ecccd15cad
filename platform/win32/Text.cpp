/*
 * Changes case and compares texts through the Windows ANSI functions.
 */
#include "platform/Text.h"

#include <windows.h>

namespace corvane::platform {
namespace {

// Converts a copy in place. The length is passed, so a null inside the text does not end the work.
std::string Converted(const std::string& text, DWORD (WINAPI *convert)(LPSTR, DWORD)) {
  std::string result = text;
  if (!result.empty()) convert(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

}  // namespace

std::string AnsiLowerCase(const std::string& text) { return Converted(text, CharLowerBuffA); }
std::string AnsiUpperCase(const std::string& text) { return Converted(text, CharUpperBuffA); }

int AnsiCompareText(const std::string& a, const std::string& b) {
  // The call returns 1, 2 or 3; subtracting CSTR_EQUAL, which is 2, gives -1, 0 or 1.
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) - CSTR_EQUAL;
}

}  // namespace corvane::platform
