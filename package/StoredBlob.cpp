#include "package/StoredBlob.h"

#include <vector>

#include "package/PackageErrors.h"
#include "package/SetupDataFileStream.h"

namespace corvane {
namespace {

constexpr std::size_t kCopyPiece = 65536;

}  // namespace

void CopyStoredBlob(TPackageStream& package, std::int64_t offset, std::int64_t size, const std::string& targetPath) {
  if (size < 0) throw ECorruptPackage("a stored file has a negative size");
  package.SeekPackage(offset);
  TSetupDataFileStream source(package, size);
  platform::File target =
      platform::File::Open(targetPath, platform::File::Access::Write, platform::File::Disposition::CreateAlways);
  std::vector<char> piece(kCopyPiece);
  while (const std::size_t got = source.Read(piece.data(), piece.size())) target.Write(piece.data(), got);
}

}  // namespace corvane
