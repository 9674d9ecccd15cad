#pragma once
// Inflating one whole zlib stream held in memory: the content of a compressed block.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// Neither a block's stored length nor its inflated content may exceed this. Blocks carry header
// fields, sections and support files, all small; a larger figure means a damaged package.
inline constexpr std::size_t kMaxBlockSize = std::size_t{256} << 20;

// The output starts at `estimate` bytes (or the input length rounded up to a multiple of 256 when
// `estimate` is 0), grows by that rounded length whenever it fills, and is trimmed at the end.
// zlib failures raise EDecompressionError; bytes after the stream's end, or content larger than
// kMaxBlockSize, raise ECorruptPackage.
std::string DecompressBlock(std::string_view input, std::size_t estimate);

}  // namespace corvane
