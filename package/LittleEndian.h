/*
 * Assembles integers from bytes, lowest first, whatever the machine's own byte order or alignment.
 * The caller must make sure that the two or four bytes from `at` exist.
 */
#pragma once
// Little-endian integers inside byte strings read from the package.

#include <cstdint>
#include <string_view>

namespace corvane {

inline std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at) {
  const auto low = static_cast<unsigned char>(bytes[at]);
  const auto high = static_cast<unsigned char>(bytes[at + 1]);
  // The bytes 34 12 give 0x1234.
  return static_cast<std::uint16_t>(low | high << 8);
}

inline std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(LittleEndian16(bytes, at)) |
         static_cast<std::uint32_t>(LittleEndian16(bytes, at + 2)) << 16;
}

}  // namespace corvane
