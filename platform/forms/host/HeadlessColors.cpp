// System colours headless: the values of Windows' standard colour scheme.

#include "platform/forms/Font.h"

namespace corvane::forms {

TColor ColorToRGB(TColor color) {
  if (!(color & clSystemColor)) return color & 0xFFFFFF;
  switch (color & 0xFF) {
    case 2: return 0xD1B499;   // active caption
    case 5: return 0xFFFFFF;   // window
    case 8: return 0x000000;   // window text
    case 15: return 0xF0F0F0;  // button face
    case 16: return 0xA0A0A0;  // button shadow
    case 17: return 0x6D6D6D;  // grey text
    case 20: return 0xFFFFFF;  // button highlight
    default: return 0x000000;
  }
}

}  // namespace corvane::forms
