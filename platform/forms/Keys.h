#pragma once
// Keys, mouse buttons and modal results, with the values Windows gives them.

#include <cstdint>

namespace corvane::forms {

// A virtual-key code: letters and digits are their upper-case characters.
using TKey = std::uint16_t;
inline constexpr TKey vkTab = 0x09;
inline constexpr TKey vkReturn = 0x0D;
inline constexpr TKey vkEscape = 0x1B;
inline constexpr TKey vkSpace = 0x20;

enum TShiftFlag : std::uint8_t { ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4 };
using TShiftState = std::uint8_t;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// What closed a modal form; mrNone while it is open.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

}  // namespace corvane::forms
