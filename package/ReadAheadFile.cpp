/*
 * Serves small reads from a piece of the file kept in memory and fills it anew when the position
 * lies outside it. Seek only changes position_, so the file itself is moved just before it is
 * read.
 */
#include "package/ReadAheadFile.h"

#include <algorithm>
#include <cstring>

namespace corvane {

void TReadAheadFile::Open(const std::string& path) {
  file_ = platform::File::Open(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  if (!piece_) piece_ = std::make_unique_for_overwrite<char[]>(kPiece);
  position_ = 0;
  // With a length of 0 Holds is false for every position, so nothing left from an earlier file is
  // served.
  pieceLength_ = 0;
}

void TReadAheadFile::Close() {
  file_.Close();
  pieceLength_ = 0;
}

std::size_t TReadAheadFile::Read(void* buffer, std::size_t count) {
  if (count == 0) return 0;
  if (!Holds(position_)) {
    file_.Seek(position_);
    if (count >= kPiece) {  // nothing to gain from a copy
      const std::size_t got = file_.Read(buffer, count);
      position_ += static_cast<std::int64_t>(got);
      return got;
    }
    pieceStart_ = position_;
    pieceLength_ = file_.Read(piece_.get(), kPiece);
    if (pieceLength_ == 0) return 0;
  }
  const auto offset = static_cast<std::size_t>(position_ - pieceStart_);
  // A read stops at the end of the piece even in the middle of the file: with 10 bytes left in it,
  // a request for 50 gives 10. ReadExact loops for this reason.
  const std::size_t got = std::min(count, pieceLength_ - offset);
  std::memcpy(buffer, piece_.get() + offset, got);
  position_ += static_cast<std::int64_t>(got);
  return got;
}

void TReadAheadFile::ReadExact(void* buffer, std::size_t count) {
  auto* bytes = static_cast<char*>(buffer);
  while (count > 0) {
    const std::size_t got = Read(bytes, count);
    if (got == 0) {  // the file ends first: File raises its error
      file_.Seek(position_);
      file_.ReadExact(bytes, count);
      position_ += static_cast<std::int64_t>(count);
      return;
    }
    bytes += got;
    count -= got;
  }
}

}  // namespace corvane
