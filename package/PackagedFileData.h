#pragma once
// Reading a packaged file's data block: the 4-byte length, read in the volume where the block
// starts, then one zlib stream that may go on in the following volumes. The data is never held
// whole: it is inflated in pieces of 65,536 bytes.

#include <cstdint>
#include <functional>
#include <string_view>

#include "package/PackageStream.h"

namespace corvane {

using TDataPieceSink = std::function<void(std::string_view piece)>;

// Positions the package at the block's package offset and hands each inflated piece to `sink`, in
// order. zlib failures raise EDecompressionError; a block that contradicts its length raises
// ECorruptPackage.
void StreamPackagedFile(TPackageStream& package, std::int64_t offset, const TDataPieceSink& sink);

}  // namespace corvane
