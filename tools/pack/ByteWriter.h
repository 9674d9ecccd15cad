#pragma once
// Builds the byte strings of the package: little-endian integers and the text forms it uses.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

class ByteWriter {
 public:
  void U8(std::uint8_t value);
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  void Bytes(std::string_view bytes);
  // One length byte and the text; `what` names the text in the error when it is too long.
  void CountedText(std::string_view text, std::string_view what);
  // The text and a terminating byte that it must not contain.
  void TerminatedText(std::string_view text, char terminator, std::string_view what);

  const std::string& Data() const { return data_; }
  std::string Take() { return std::move(data_); }

 private:
  std::string data_;
};

}  // namespace corvane
