#pragma once
// Bytes stored without compression (a prerequisite's installer), read out of the package.

#include <cstdint>
#include <string>

#include "package/PackagedFileData.h"
#include "package/PackageStream.h"

namespace corvane {

// Hands the `size` bytes at package offset `offset` to `sink` in pieces, continuing across
// volumes. A negative size is a corrupt package.
void StreamStoredBlob(TPackageStream& package, std::int64_t offset, std::int64_t size, const TDataPieceSink& sink);

// Copies them into a new file at `targetPath` (an existing file is replaced).
void CopyStoredBlob(TPackageStream& package, std::int64_t offset, std::int64_t size, const std::string& targetPath);

}  // namespace corvane
