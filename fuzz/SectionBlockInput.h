#pragma once
// The input of the section_blocks target: a kind byte (its low bits pick the block, its top bit a
// Far East machine), a parameter byte (the component count, the number of support files, the file
// count), then the inflated block.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::fuzz {

enum TBlockKind : std::uint8_t { bkComponent, bkPackagedFileNames, bkFileTypes, bkKinds };

inline constexpr std::uint8_t kFarEastBlock = 0x80;

inline std::string EncodeSectionBlockInput(TBlockKind kind, std::uint8_t parameter, std::string_view block) {
  return std::string{static_cast<char>(kind), static_cast<char>(parameter)} + std::string(block);
}

}  // namespace corvane::fuzz
