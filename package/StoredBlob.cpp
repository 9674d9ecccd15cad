/*
 * Reads uncompressed bytes at a package offset through a bounded stream and passes them on in
 * pieces, to a caller's sink or into a file. Both routes seek the shared package stream and do not
 * restore its position afterwards.
 */
#include "package/StoredBlob.h"

#include <vector>

#include "package/PackageErrors.h"
#include "package/SetupDataFileStream.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"

namespace corvane {
namespace {

constexpr std::size_t kCopyPiece = 65536;

TSetupDataFileStream OpenBlob(TPackageStream& package, std::int64_t offset, std::int64_t size) {
  // Checked here because the bounded stream would take a negative size as 0 and deliver nothing
  // without an error.
  if (size < 0) throw ECorruptPackage("a stored file has a negative size");
  package.SeekPackage(offset);
  return TSetupDataFileStream(package, size);
}

void Pump(TSetupDataFileStream& source, const TDataPieceSink& sink) {
  // One buffer serves every piece, so a sink must copy what it wants to keep. A blob of 150000
  // bytes arrives as 65536, 65536 and 18928.
  std::vector<char> piece(kCopyPiece);
  while (const std::size_t got = source.Read(piece.data(), piece.size())) sink({piece.data(), got});
}

[[noreturn]] void FailWithLastError() {
  // Fetched first, before another call can overwrite it.
  const std::uint32_t error = platform::LastError();
  throw EInOutError(platform::ErrorText(error), error);
}

}  // namespace

void StreamStoredBlob(TPackageStream& package, std::int64_t offset, std::int64_t size, const TDataPieceSink& sink) {
  TSetupDataFileStream source = OpenBlob(package, offset, size);
  Pump(source, sink);
}

// Written under a name of its own beside the target and moved over it whole, so that a run killed
// meanwhile leaves no half-written program where a later run would start it.
void CopyStoredBlob(TPackageStream& package, std::int64_t offset, std::int64_t size, const std::string& targetPath) {
  TSetupDataFileStream source = OpenBlob(package, offset, size);
  // Without a backslash, npos + 1 wraps to 0 and the folder is empty.
  const std::string folder = targetPath.substr(0, targetPath.find_last_of('\\') + 1);
  const std::string unfinished = platform::CreateTempFileName(folder, "cvb");
  if (unfinished.empty()) FailWithLastError();
  try {
    platform::File target =
        platform::File::Open(unfinished, platform::File::Access::Write, platform::File::Disposition::CreateAlways);
    Pump(source, [&](std::string_view piece) { target.Write(piece.data(), piece.size()); });
    // Closed first, so the move does not meet our own open handle.
    target.Close();
    if (!platform::MoveFileWithFlags(unfinished, targetPath, platform::moveReplaceExisting))
      FailWithLastError();
  } catch (...) {
    platform::RemoveFile(unfinished);
    throw;
  }
}

}  // namespace corvane
