/*
 * Appends numbers and texts to a byte buffer in a fixed layout, whatever the byte order of the
 * machine. The wider writers are built on U8.
 */
#include "tools/pack/ByteWriter.h"

#include "platform/Errors.h"

namespace corvane {

void ByteWriter::U8(std::uint8_t value) { data_.push_back(static_cast<char>(value)); }

// Low byte first: 0x1234 is stored as 34 12.
void ByteWriter::U16(std::uint16_t value) {
  U8(static_cast<std::uint8_t>(value));
  U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
  U16(static_cast<std::uint16_t>(value));
  U16(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::Bytes(std::string_view bytes) { data_.append(bytes); }

void ByteWriter::CountedText(std::string_view text, std::string_view what) {
  // The length has to fit in the single byte in front of the text.
  if (text.size() > 255) throw Exception(std::string(what) + " is longer than 255 bytes");
  U8(static_cast<std::uint8_t>(text.size()));
  Bytes(text);
}

void ByteWriter::TerminatedText(std::string_view text, char terminator, std::string_view what) {
  // A terminator inside the text would end it early for a reader.
  if (text.find(terminator) != std::string_view::npos)
    throw Exception(std::string(what) + " contains the character code " +
                    std::to_string(static_cast<unsigned char>(terminator)));
  Bytes(text);
  data_.push_back(terminator);
}

}  // namespace corvane
