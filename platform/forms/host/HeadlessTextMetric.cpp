// The headless text metric (docs/machine.md, "Text measurement"): widths close to those of
// "MS Sans Serif" 8 point on a 96 DPI screen, whatever the font's name, scaled by its size.

#include <array>

#include "platform/forms/Font.h"

namespace corvane::forms {
namespace {

constexpr int kReferenceSize = 8;  // points
constexpr int kLineHeight = 13;    // pixels at the reference size
constexpr int kOtherWidth = 6;     // bytes 128 to 255

// Widths in pixels at the reference size of the characters " " (32) to "~" (126).
constexpr std::array<int, 95> kWidths = {
    3, 3, 4, 8, 6, 9, 7, 2, 4, 4, 6, 8, 3, 4, 3, 4,   //  !"#$%&'()*+,-./
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 8, 8, 8, 6,   // 0123456789:;<=>?
    11, 7, 7, 8, 8, 7, 6, 8, 8, 2, 5, 7, 6, 9, 8, 8,  // @ABCDEFGHIJKLMNO
    7, 8, 8, 7, 6, 8, 7, 11, 7, 8, 7, 3, 4, 3, 6, 6,  // PQRSTUVWXYZ[\]^_
    3, 6, 6, 5, 6, 6, 3, 6, 6, 2, 2, 5, 2, 8, 6, 6,   // `abcdefghijklmno
    6, 6, 4, 5, 3, 6, 5, 9, 5, 5, 5, 4, 2, 4, 7,      // pqrstuvwxyz{|}~
};

int CharacterWidth(unsigned char character, bool bold) {
  if (character < 32 || character == 127) return 0;
  int width = character < 127 ? kWidths[character - 32] : kOtherWidth;
  return bold ? width + 1 : width;
}

int Scaled(int pixels, int size) { return (pixels * size + kReferenceSize / 2) / kReferenceSize; }

}  // namespace

TSize TextExtent(const std::string& text, const TFont& font) {
  const bool bold = (font.Style & fsBold) != 0;
  int lines = 1, lineWidth = 0, widest = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char character = text[i];
    if (character == '\r' || character == '\n') {
      if (character == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++lines;
      lineWidth = 0;
      continue;
    }
    lineWidth += CharacterWidth(static_cast<unsigned char>(character), bold);
    if (lineWidth > widest) widest = lineWidth;
  }
  return {Scaled(widest, font.Size), lines * Scaled(kLineHeight, font.Size)};
}

}  // namespace corvane::forms
