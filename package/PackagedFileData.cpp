/*
 * Inflates one packaged file's data block piece by piece and checks that it does not go on beyond
 * the file's stated size. StreamPackagedFile seeks to the block, reads its length and then pulls
 * pieces from TPackagedFileData until a read gives 0 bytes.
 */
#include "package/PackagedFileData.h"

#include <algorithm>
#include <memory>

#include "package/PackageErrors.h"

namespace corvane {

TPackagedFileData::TPackagedFileData(TPackageStream& package, std::int32_t compressedLength, std::uint32_t size)
    : compressed_(package, compressedLength), size_(size), remaining_(size) {
  if (compressedLength >= 1) inflated_.emplace(compressed_);
}

std::size_t TPackagedFileData::Read(void* buffer, std::size_t count) {
  if (!inflated_) return 0;
  const std::size_t wanted = std::min<std::size_t>(count, remaining_);
  const std::size_t got = wanted == 0 ? 0 : inflated_->Read(buffer, wanted);
  remaining_ -= static_cast<std::uint32_t>(got);
  // This also runs for a file of size 0, and again on a read after the last byte. It comes before
  // the return, so when the check raises, the last piece is not handed on.
  if (remaining_ == 0) RequireEnd();
  return got;
}

void TPackagedFileData::RequireEnd() {
  char probe = 0;
  if (inflated_->Read(&probe, 1) != 0) {
    throw ECorruptPackage("a packaged file's data goes on beyond its size of " + std::to_string(size_) + " bytes");
  }
}

void StreamPackagedFile(TPackageStream& package, const TPackagedFile& file, const TDataPieceSink& sink) {
  package.SeekPackage(file.offset);
  const std::int32_t compressedLength = package.ReadInt32();
  TPackagedFileData data(package, compressedLength, file.size);
  const auto piece = std::make_unique_for_overwrite<char[]>(TDecompressionStream::kInputPiece);
  while (const std::size_t got = data.Read(piece.get(), TDecompressionStream::kInputPiece)) sink({piece.get(), got});
}

}  // namespace corvane
