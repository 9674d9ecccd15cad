#pragma once
// Writes a whole package (and its volumes) from a PackageSpec.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "package/PackageStream.h"
#include "tools/pack/PackageSpec.h"

namespace corvane {

// One of the parts in front of the file data, which the runtime reads one after the other.
struct PackagePart {
  std::string name;  // "header", "support file 0" (its file index), "components", ..., "update rule"
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};

// Where things went, for callers that want to check the layout.
struct PackageLayout {
  std::vector<std::filesystem::path> volumes;  // in volume order
  std::vector<PackagePart> frontParts;  // in package order, each starting where the one before ends
  std::uint64_t frontEnd = 0;  // end of header, support files and sections
  std::vector<std::uint64_t> dataOffsets;  // of each file index's data block; 0 for support files
  std::uint32_t paddedBlocks = 0;  // data blocks moved to the next volume to keep their length field whole
  std::uint64_t size = 0;
  std::uint64_t uncompressedSize = 0;  // of every packaged file
};

// Told while the file data is written, after each compressed piece and each file: how many of how
// many files are written, in how many bytes so far.
using WriteProgress = std::function<void(std::size_t written, std::size_t total, std::uint64_t bytesOut)>;

PackageLayout WritePackage(const PackageSpec& spec, const std::filesystem::path& output,
                           const WriteProgress& progress = {});

}  // namespace corvane
