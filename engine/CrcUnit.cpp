/*
 * Continues a running CRC-32 through zlib, whose crc32_z takes a size_t length.
 */
#include "engine/CrcUnit.h"

#include <zlib.h>

namespace corvane {

std::uint32_t UpdateCrc32(const void* buffer, std::size_t count, std::uint32_t crc) {
  return static_cast<std::uint32_t>(crc32_z(crc, static_cast<const Bytef*>(buffer), count));
}

}  // namespace corvane
