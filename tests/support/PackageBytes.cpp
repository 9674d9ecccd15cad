/*
 * Builds package bytes as strings that tests join with +. The integer helpers rest on one another
 * down to U8, which fixes the low-byte-first order, and Block puts the length before what Zlib
 * compresses.
 */
#include "support/PackageBytes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "package/PackageStream.h"

namespace corvane::test {

std::string U8(std::uint8_t value) { return std::string(1, static_cast<char>(value)); }

std::string U16(std::uint16_t value) { return U8(value & 0xFF) + U8(value >> 8); }

std::string U32(std::uint32_t value) { return U16(value & 0xFFFF) + U16(value >> 16); }

std::string I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

std::string Zlib(std::string_view content) {
  // compressBound gives the room needed at worst; compress2 then sets `size` to the length used,
  // and the resize below drops the rest.
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  std::string stream(size, '\0');
  const int code = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                             reinterpret_cast<const Bytef*>(content.data()), static_cast<uLong>(content.size()), 9);
  EXPECT_EQ(code, Z_OK);
  stream.resize(size);
  return stream;
}

std::string Block(std::string_view content) {
  if (content.empty()) return U32(0);
  const std::string stream = Zlib(content);
  return U32(static_cast<std::uint32_t>(stream.size())) + stream;
}

// One byte holds the length, so the text may have at most 255 characters.
std::string Counted(std::string_view text) { return U8(static_cast<std::uint8_t>(text.size())) + std::string(text); }

std::string UpToFormFeed(std::string_view text) { return std::string(text) + '\f'; }

std::string IncompressibleBytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::uint32_t state = 0x12345678;
  for (char& byte : bytes) {
    // Unsigned arithmetic wraps at 32 bits, and the fixed start gives the same bytes on each run.
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::string PackageBytes(std::string_view afterVolumeSize, std::int32_t volumeSize) {
  // The filler and the four-byte start field must together end at kDataStart.
  std::string bytes(kDataStartField, 'L');  // stands for the first stage
  bytes += I32(kDataStart) + I32(volumeSize);
  return bytes.append(afterVolumeSize);
}

}  // namespace corvane::test
