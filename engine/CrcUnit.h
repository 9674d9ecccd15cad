#pragma once
// The file checksum of the package's file table: CRC-32 as zlib and PNG compute it.

#include <cstddef>
#include <cstdint>

namespace corvane {

// Folds `count` bytes into a running CRC that starts at 0; calling it block after block, each
// time with the previous result, gives the CRC of the whole content.
std::uint32_t UpdateCrc32(const void* buffer, std::size_t count, std::uint32_t crc);

}  // namespace corvane
