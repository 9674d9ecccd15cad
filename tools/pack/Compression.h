#pragma once
// zlib streams as the package stores them.

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

namespace corvane {

// A compressed block held in memory: the 4-byte length and one zlib stream. Empty content is
// stored as length 0 with no stream, which readers take as an empty block.
std::string CompressedBlock(std::string_view content);

struct StreamedContent {
  std::uint64_t size = 0;  // uncompressed bytes read
  std::uint32_t crc = 0;   // CRC-32 of those bytes
};

// Deflates everything `input` holds into one zlib stream, 64 KiB at a time, handing each piece
// of compressed output to `output` as it is produced.
StreamedContent DeflateStream(std::istream& input, const std::function<void(std::string_view)>& output);

}  // namespace corvane
