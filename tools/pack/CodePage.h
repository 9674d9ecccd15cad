#pragma once
// The manifest's texts are UTF-8; the package keeps single-byte texts of one Windows code page.
// The writer converts into the code page, the inspector back out of it.

#include <string>
#include <string_view>

namespace corvane {

class CodePage {
 public:
  explicit CodePage(unsigned number);  // 1252 for Western European
  unsigned Number() const { return number_; }
  // Throws when the text holds a character that the code page lacks.
  std::string FromUtf8(std::string_view text) const;
  // Never fails: a byte the code page leaves undefined comes out as the Latin-1 character with
  // its number, so that every package text has a UTF-8 form.
  std::string ToUtf8(std::string_view text) const;

 private:
  unsigned number_;
};

}  // namespace corvane
