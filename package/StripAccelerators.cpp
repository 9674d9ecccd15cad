#include "package/StripAccelerators.h"

#include "platform/System.h"

namespace corvane {
namespace {

// "Install(&I)": Far East captions put the accelerator in brackets after the text.
bool IsBracketedAccelerator(const std::string& text, std::size_t ampersand) {
  return ampersand >= 1 && ampersand + 2 < text.size() && text[ampersand - 1] == '(' && text[ampersand + 2] == ')';
}

}  // namespace

std::string StripAccelerators(const std::string& text) {
  const bool farEast = platform::IsFarEastSystem();
  std::string result;
  std::size_t i = 0;
  while (i < text.size()) {
    if (platform::IsLeadByte(static_cast<unsigned char>(text[i]))) {
      result += text.substr(i, 2);
      i += 2;
    } else if (text[i] != '&') {
      result += text[i++];
    } else if (farEast && IsBracketedAccelerator(text, i)) {
      result.pop_back();  // the "(" copied just before
      i += 3;
    } else {
      // The character after a removed "&" is kept unexamined, so "&&" leaves one "&".
      result += text.substr(i + 1, 1);
      i += 2;
    }
  }
  return result;
}

}  // namespace corvane
