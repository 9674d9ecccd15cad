#pragma once
// Reading a packaged file's data block: the 4-byte length, read in the volume where the block
// starts, then one zlib stream that may go on in the following volumes. The data is never held
// whole: it is inflated in pieces of 65,536 bytes, and never beyond the size the file table gives.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "package/DecompressionStream.h"
#include "package/PackageStream.h"
#include "package/PackagedFiles.h"
#include "package/SetupDataFileStream.h"

namespace corvane {

// The content of one data block whose length field has just been read. A length below 1 is an
// empty block: no bytes follow and the content is empty.
class TPackagedFileData {
 public:
  TPackagedFileData(TPackageStream& package, std::int32_t compressedLength, std::uint32_t size);

  // Up to `count` inflated bytes; 0 at the end. Once `size` bytes have come, the zlib stream must
  // end: data beyond the size raises ECorruptPackage before any byte past the size is delivered.
  // zlib failures, a stream cut short among them, raise EDecompressionError.
  std::size_t Read(void* buffer, std::size_t count);

 private:
  void RequireEnd();

  TSetupDataFileStream compressed_;
  std::optional<TDecompressionStream> inflated_;  // none for an empty block
  std::uint32_t size_;
  std::uint32_t remaining_;
};

using TDataPieceSink = std::function<void(std::string_view piece)>;

// Positions the package at the file's data block and hands each inflated piece to `sink`, in
// order, raising as TPackagedFileData does.
void StreamPackagedFile(TPackageStream& package, const TPackagedFile& file, const TDataPieceSink& sink);

}  // namespace corvane
