#pragma once
// Copying bytes stored without compression (a prerequisite's installer) out of the package.

#include <cstdint>
#include <string>

#include "package/PackageStream.h"

namespace corvane {

// Copies `size` bytes from package offset `offset` into a new file at `targetPath` (an existing
// file is replaced), in pieces, continuing across volumes. A negative size is a corrupt package.
void CopyStoredBlob(TPackageStream& package, std::int64_t offset, std::int64_t size, const std::string& targetPath);

}  // namespace corvane
