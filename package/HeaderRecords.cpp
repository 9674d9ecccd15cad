/*
 * Unpacks fixed-layout header records by byte offset. DecodeBackgroundSettings reads its own
 * fields and hands two 39-byte slices to DecodeFontRecord. Field reads are not bounds-checked, so
 * callers must supply whole records.
 */
#include "package/HeaderRecords.h"

#include <algorithm>

#include "package/LittleEndian.h"

namespace corvane {
namespace {

std::uint8_t ByteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

}  // namespace

TFontRecord DecodeFontRecord(std::string_view bytes) {
  TFontRecord font;
  // The length byte is followed by 31 name bytes whatever the length, so the colour is at 1 + 31 =
  // 32. A length of 40 is cut to 31 and cannot run into the colour.
  const std::size_t nameLength = std::min<std::size_t>(ByteAt(bytes, 0), TFontRecord::kNameCapacity);
  font.name = std::string(bytes.substr(1, nameLength));
  font.colour = LittleEndian32(bytes, 32);
  font.size = ByteAt(bytes, 36);
  font.style = ByteAt(bytes, 37);
  font.charset = ByteAt(bytes, 38);
  return font;
}

TBackgroundSettings DecodeBackgroundSettings(std::string_view bytes) {
  TBackgroundSettings settings;
  settings.topColour = LittleEndian32(bytes, 0);
  settings.bottomColour = LittleEndian32(bytes, 4);
  settings.topShadowColour = LittleEndian32(bytes, 8);
  settings.bottomShadowColour = LittleEndian32(bytes, 12);
  settings.transparentImage = ByteAt(bytes, 16) != 0;
  settings.topTextShadow = ByteAt(bytes, 17) != 0;
  settings.bottomTextShadow = ByteAt(bytes, 18) != 0;
  // The fonts fill the end of the record: 19 + 39 = 58 and 58 + 39 = 97, which is kSize.
  settings.topFont = DecodeFontRecord(bytes.substr(19, TFontRecord::kSize));
  settings.bottomFont = DecodeFontRecord(bytes.substr(58, TFontRecord::kSize));
  return settings;
}

}  // namespace corvane
