#include "tools/pack/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <vector>

#include "platform/Errors.h"

namespace corvane {

namespace {

// An iconv conversion that is closed again however the conversion ends.
class Converter {
 public:
  explicit Converter(unsigned codePage) : handle_(iconv_open(("CP" + std::to_string(codePage)).c_str(), "UTF-8")) {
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

}  // namespace

CodePage::CodePage(unsigned number) : number_(number) { Converter check(number); }

std::string CodePage::FromUtf8(std::string_view text) const {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  Converter converter(number_);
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

}  // namespace corvane
