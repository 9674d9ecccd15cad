#pragma once
// Bytes as text for reports: two lowercase hexadecimal digits a byte, nothing between them.

#include <string>
#include <string_view>

namespace corvane {

std::string HexText(std::string_view bytes);

}  // namespace corvane
