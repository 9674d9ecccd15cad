#include "package/StoredBlob.h"

#include <vector>

#include "package/PackageErrors.h"
#include "package/SetupDataFileStream.h"
#include "platform/Files.h"

namespace corvane {
namespace {

constexpr std::size_t kCopyPiece = 65536;

TSetupDataFileStream OpenBlob(TPackageStream& package, std::int64_t offset, std::int64_t size) {
  if (size < 0) throw ECorruptPackage("a stored file has a negative size");
  package.SeekPackage(offset);
  return TSetupDataFileStream(package, size);
}

void Pump(TSetupDataFileStream& source, const TDataPieceSink& sink) {
  std::vector<char> piece(kCopyPiece);
  while (const std::size_t got = source.Read(piece.data(), piece.size())) sink({piece.data(), got});
}

}  // namespace

void StreamStoredBlob(TPackageStream& package, std::int64_t offset, std::int64_t size, const TDataPieceSink& sink) {
  TSetupDataFileStream source = OpenBlob(package, offset, size);
  Pump(source, sink);
}

void CopyStoredBlob(TPackageStream& package, std::int64_t offset, std::int64_t size, const std::string& targetPath) {
  TSetupDataFileStream source = OpenBlob(package, offset, size);
  platform::File target =
      platform::File::Open(targetPath, platform::File::Access::Write, platform::File::Disposition::CreateAlways);
  Pump(source, [&](std::string_view piece) { target.Write(piece.data(), piece.size()); });
}

}  // namespace corvane
