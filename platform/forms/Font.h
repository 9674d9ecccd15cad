#pragma once
// Fonts of forms and controls, and measuring text in them.

#include <cstdint>
#include <string>

namespace corvane::forms {

// 0x00BBGGRR, or a system colour: the top bit set and the GetSysColor index in the low byte.
using TColor = std::uint32_t;
inline constexpr TColor clSystemColor = 0x80000000u;
inline constexpr TColor clWindowText = clSystemColor | 8;  // COLOR_WINDOWTEXT
inline constexpr TColor clActiveCaption = clSystemColor | 2;  // COLOR_ACTIVECAPTION
inline constexpr TColor clWindow = clSystemColor | 5;         // COLOR_WINDOW
inline constexpr TColor clBtnFace = clSystemColor | 15;       // COLOR_BTNFACE
inline constexpr TColor clBtnHighlight = clSystemColor | 20;  // COLOR_BTNHIGHLIGHT
inline constexpr TColor clBtnShadow = clSystemColor | 16;     // COLOR_BTNSHADOW
inline constexpr TColor clGrayText = clSystemColor | 17;      // COLOR_GRAYTEXT
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;

// The colour's RGB value (0x00BBGGRR): system colours as the system gives them (on the host,
// the values of Windows' standard scheme).
TColor ColorToRGB(TColor color);

// Style bits, as the package's font record codes them.
enum TFontStyle : std::uint8_t {
  fsBold = 0x1,
  fsItalic = 0x2,
  fsUnderline = 0x4,
  fsStrikeOut = 0x8,
};

inline constexpr std::uint8_t kDefaultCharset = 1;  // DEFAULT_CHARSET

struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points
  TColor Color = clWindowText;
  std::uint8_t Style = 0;  // TFontStyle bits
  std::uint8_t Charset = kDefaultCharset;

  bool operator==(const TFont&) const = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const TSize&) const = default;
};

// The extent of a text drawn in the font; line breaks (CR, LF or CR LF) start new lines, "&" is
// an ordinary character. On Windows the width is that of the glyphs as the system draws them in
// the real font at the screen's resolution. Headless the metric is fixed (docs/machine.md, "Text measurement"), so that tests
// can compute positions.
TSize TextExtent(const std::string& text, const TFont& font);

}  // namespace corvane::forms
