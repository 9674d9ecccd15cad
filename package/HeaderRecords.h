#pragma once
// The packed fixed-size records of the header: the font record and the background settings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// A colour coded this way is a system colour when its top bit is set (index in the low byte),
// else 0x00BBGGRR.
inline constexpr std::uint32_t kSystemColourFlag = 0x80000000u;

struct TFontRecord {
  static constexpr std::size_t kSize = 39;
  static constexpr std::size_t kNameCapacity = 31;
  std::string name;
  std::uint32_t colour = 0;
  std::uint8_t size = 0;     // points
  std::uint8_t style = 0;    // bit 0 bold, 1 italic, 2 underline, 3 strike-out
  std::uint8_t charset = 0;  // the Windows character-set byte
};

struct TBackgroundSettings {
  static constexpr std::size_t kSize = 97;
  std::uint32_t topColour = 0;  // gradient, 0x00BBGGRR
  std::uint32_t bottomColour = 0;
  std::uint32_t topShadowColour = 0;  // coded as in the font record
  std::uint32_t bottomShadowColour = 0;
  bool transparentImage = false;
  bool topTextShadow = false;
  bool bottomTextShadow = false;
  TFontRecord topFont;
  TFontRecord bottomFont;
};

// Both take a record of at least kSize bytes. A name length above 31 is limited to the 31 bytes
// the record holds.
TFontRecord DecodeFontRecord(std::string_view bytes);
TBackgroundSettings DecodeBackgroundSettings(std::string_view bytes);

}  // namespace corvane
