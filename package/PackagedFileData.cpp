#include "package/PackagedFileData.h"

#include <vector>

#include "package/DecompressionStream.h"
#include "package/SetupDataFileStream.h"

namespace corvane {

void StreamPackagedFile(TPackageStream& package, std::int64_t offset, const TDataPieceSink& sink) {
  package.SeekPackage(offset);
  TSetupDataFileStream compressed(package, package.ReadInt32());
  TDecompressionStream inflated(compressed);
  std::vector<char> piece(TDecompressionStream::kInputPiece);
  while (const std::size_t got = inflated.Read(piece.data(), piece.size())) sink({piece.data(), got});
}

}  // namespace corvane
