#pragma once
// Hand-made package bytes for the reader tests, laid out as the package writer lays them out:
// little-endian integers, texts and compressed blocks, joined with +.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane::test {

std::string U8(std::uint8_t value);
std::string U16(std::uint16_t value);
std::string U32(std::uint32_t value);
std::string I32(std::int32_t value);
// Byte values written as a list.
std::string Bytes(std::initializer_list<int> values);

// A zlib stream without its length.
std::string Zlib(std::string_view content);
// A compressed block: length and zlib stream; an empty content is a block of length 0.
std::string Block(std::string_view content);
// A length byte and the text.
std::string Counted(std::string_view text);
// The text and a form feed.
std::string UpToFormFeed(std::string_view text);
// Bytes that deflate cannot shrink, so that their zlib stream is longer than they are.
std::string IncompressibleBytes(std::size_t count);

// A package file whose setup data (volume size, then `afterVolumeSize`) starts at byte 148.
std::string PackageBytes(std::string_view afterVolumeSize, std::int32_t volumeSize = 0);
inline constexpr std::int32_t kDataStart = 148;

}  // namespace corvane::test
