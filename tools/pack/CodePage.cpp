/*
 * Converts text between UTF-8 and one numbered code page through iconv. The constructor proves
 * that iconv knows the page, and each conversion of non-ASCII text then opens a Converter of its
 * own, so a CodePage keeps nothing but the number. The two directions treat bad input differently:
 * FromUtf8 throws, while ToUtf8 substitutes a character and goes on.
 */
#include "tools/pack/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <vector>

#include "platform/Errors.h"

namespace corvane {

namespace {

// An iconv conversion between UTF-8 and a code page, closed again however the conversion ends.
class Converter {
 public:
  enum class Direction { FromUtf8, ToUtf8 };

  Converter(unsigned codePage, Direction direction) {
    const std::string page = "CP" + std::to_string(codePage);
    handle_ = direction == Direction::FromUtf8 ? iconv_open(page.c_str(), "UTF-8") : iconv_open("UTF-8", page.c_str());
    // A throw here leaves the object unconstructed, so the destructor does not run and iconv_close
    // is not given the invalid handle.
    if (handle_ == reinterpret_cast<iconv_t>(-1))
      throw Exception("code page " + std::to_string(codePage) + " is not known");
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t Handle() const { return handle_; }

 private:
  iconv_t handle_;
};

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Writes the two-byte UTF-8 form, which is right only for bytes from 0x80 up: 0x81 becomes 0xC2
// 0x81.
void AppendLatin1(unsigned char byte, std::string& utf8) {
  utf8 += static_cast<char>(0xC0 | byte >> 6);
  utf8 += static_cast<char>(0x80 | (byte & 0x3F));
}

}  // namespace

CodePage::CodePage(unsigned number) : number_(number) { Converter check(number, Converter::Direction::FromUtf8); }

std::string CodePage::FromUtf8(std::string_view text) const {
  if (IsAscii(text)) return std::string(text);
  Converter converter(number_, Converter::Direction::FromUtf8);
  std::string input(text);
  std::vector<char> output(text.size() * 2 + 4);  // double-byte code pages never need more
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  if (iconv(converter.Handle(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
    throw Exception("\"" + input + "\" cannot be written in code page " + std::to_string(number_));
  return std::string(output.data(), output.size() - outLeft);
}

std::string CodePage::ToUtf8(std::string_view text) const {
  if (IsAscii(text)) return std::string(text);
  Converter converter(number_, Converter::Direction::ToUtf8);
  std::string input(text);
  std::string utf8;
  std::vector<char> output(text.size() * 4 + 4);  // no character takes more than 4 bytes in UTF-8
  char* in = input.data();
  std::size_t inLeft = input.size();
  // iconv moves `in` and `inLeft` past what it converted even when it stops, so each turn resumes
  // at the first unconverted byte. The byte it stopped at is consumed below; without that the loop
  // would not end.
  while (inLeft > 0) {
    char* out = output.data();
    std::size_t outLeft = output.size();
    const bool stopped = iconv(converter.Handle(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
    utf8.append(output.data(), output.size() - outLeft);
    if (stopped) {  // at a byte the code page does not define, or a double-byte character cut short
      AppendLatin1(static_cast<unsigned char>(*in), utf8);
      ++in;
      --inLeft;
    }
  }
  return utf8;
}

}  // namespace corvane
