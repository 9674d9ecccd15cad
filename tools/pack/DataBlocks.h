#pragma once
// The blocks that are reached by package offset: packaged file data and stored installers.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "tools/pack/PackageSpec.h"
#include "tools/pack/VolumeWriter.h"

namespace corvane {

struct WrittenData {
  std::uint64_t offset = 0;  // package offset of the block (its length field) or the blob
  std::uint32_t size = 0;    // uncompressed size
  std::uint32_t crc = 0;
};

// Writes one compressed block of the source's content at the current position, streaming it;
// `afterPiece` is told after each compressed piece is written.
WrittenData WriteFileBlock(VolumeWriter& writer, const ContentSource& source, const std::string& name,
                           const std::function<void()>& afterPiece = {});

// Copies a file unchanged, as a stored blob.
WrittenData WriteStoredBlob(VolumeWriter& writer, const std::filesystem::path& source);

}  // namespace corvane
