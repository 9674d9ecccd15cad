/*
 * Inflates file data on demand: Read pulls compressed pieces from the source into one reused
 * buffer and lets zlib write straight into the caller's. Once the stream has ended, further reads
 * deliver nothing. Seeking forward is done by reading and discarding, so its cost grows with the
 * distance. The source is held by reference and must outlive the stream.
 */
#include "package/DecompressionStream.h"

#include <algorithm>
#include <limits>

#include "package/PackageErrors.h"

namespace corvane {

TDecompressionStream::TDecompressionStream(TStream& source)
    : source_(source), input_(std::make_unique_for_overwrite<unsigned char[]>(kInputPiece)) {}

void TDecompressionStream::RefillInput() {
  // This overwrites the whole input buffer, so it may run only when zlib has used up the previous
  // piece.
  const std::size_t got = source_.Read(input_.get(), kInputPiece);
  if (got == 0) throw EDecompressionError("the compressed data ends before its zlib stream does");
  inflater_.Stream().next_in = input_.get();
  inflater_.Stream().avail_in = static_cast<uInt>(got);
}

void TDecompressionStream::RequireSourceUsedUp() {
  unsigned char probe = 0;
  // Leftovers can sit in the piece already fetched or still in the source, so both are checked;
  // the second check takes a byte from the source.
  if (inflater_.Stream().avail_in != 0 || source_.Read(&probe, 1) != 0) {
    throw ECorruptPackage("compressed file data goes on after the end of its zlib stream");
  }
}

std::size_t TDecompressionStream::Read(void* buffer, std::size_t count) {
  z_stream& stream = inflater_.Stream();
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t delivered = 0;
  while (delivered < count && !ended_) {
    if (stream.avail_in == 0) RefillInput();
    // zlib counts room in a uInt, so a larger request is served in several rounds.
    const std::size_t room = std::min<std::size_t>(count - delivered, std::numeric_limits<uInt>::max());
    stream.next_out = out + delivered;
    stream.avail_out = static_cast<uInt>(room);
    ended_ = inflater_.Step();
    delivered += room - stream.avail_out;
    if (ended_) RequireSourceUsedUp();
  }
  position_ += static_cast<std::int64_t>(delivered);
  return delivered;
}

std::int64_t TDecompressionStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  // An origin other than the beginning or the current position gives -1, which is below every
  // position and so is refused.
  const std::int64_t target = origin == soBeginning ? offset : origin == soCurrent ? position_ + offset : -1;
  if (target < position_) RaiseInvalidStreamOperation();
  const auto discard = std::make_unique_for_overwrite<unsigned char[]>(kInputPiece);
  while (position_ < target) {
    // From 100,000 to 200,000 this discards 65,536 and then 34,464 bytes. Read advances position_,
    // and a short read ends the skip at the end of the data.
    const auto piece = static_cast<std::size_t>(std::min<std::int64_t>(target - position_, kInputPiece));
    if (Read(discard.get(), piece) < piece) break;
  }
  return position_;
}

}  // namespace corvane
