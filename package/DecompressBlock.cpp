/*
 * Inflates a whole in-memory block into a string that grows until the zlib stream reports its end.
 * Both input and output are held to kMaxBlockSize, which also keeps their lengths within zlib's
 * uInt counters.
 */
#include "package/DecompressBlock.h"

#include <algorithm>

#include "package/Inflater.h"
#include "package/PackageErrors.h"

namespace corvane {
namespace {

// A length of 300 becomes 512, while 256 stays 256 and 0 stays 0.
std::size_t RoundUpTo256(std::size_t length) { return (length + 255) / 256 * 256; }

}  // namespace

std::string DecompressBlock(std::string_view input, std::size_t estimate) {
  if (input.size() > kMaxBlockSize) throw ECorruptPackage("a compressed block is too large");
  // Never 0, so that the buffer always has room for zlib to make progress.
  const std::size_t growth = std::max<std::size_t>(RoundUpTo256(input.size()), 256);
  std::string output(estimate != 0 ? std::min(estimate, kMaxBlockSize) : growth, '\0');

  TInflater inflater;
  z_stream& stream = inflater.Stream();
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  std::size_t produced = 0;
  for (bool ended = false; !ended;) {
    if (produced == output.size()) {
      if (output.size() >= kMaxBlockSize) throw ECorruptPackage("a compressed block inflates to too much data");
      output.resize(std::min(output.size() + growth, kMaxBlockSize));
    }
    // Set afresh in each round, because growing the string may have moved its bytes.
    stream.next_out = reinterpret_cast<Bytef*>(output.data() + produced);
    stream.avail_out = static_cast<uInt>(output.size() - produced);
    ended = inflater.Step();
    // Output was offered from the old end of the data up to the buffer's end, so what zlib left
    // unused gives the new total.
    produced = output.size() - stream.avail_out;
  }
  if (stream.avail_in != 0) throw ECorruptPackage("a compressed block has data after the end of its zlib stream");
  output.resize(produced);
  return output;
}

}  // namespace corvane
