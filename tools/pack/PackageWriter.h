#pragma once
// Writes a whole package (and its volumes) from a PackageSpec.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "package/PackageStream.h"
#include "tools/pack/PackageSpec.h"

namespace corvane {

// Where things went, for callers that want to check the layout.
struct PackageLayout {
  std::vector<std::filesystem::path> volumes;  // in volume order
  std::uint64_t frontEnd = 0;  // end of header, support files and sections
  std::vector<std::uint64_t> dataOffsets;  // of each file index's data block; 0 for support files
  std::uint32_t paddedBlocks = 0;  // data blocks moved to the next volume to keep their length field whole
  std::uint64_t size = 0;
};

// Bytes 0 to 143 (up to kDataStartField) belong to the first-stage launcher; a writer without one
// puts this there.
inline constexpr std::string_view kLauncherSignature = "CVSP";

PackageLayout WritePackage(const PackageSpec& spec, const std::filesystem::path& output);

}  // namespace corvane
