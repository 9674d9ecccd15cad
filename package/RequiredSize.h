#pragma once
// The bytes that the chosen components need: what the disk-space check, the space line, the file
// gauge and the uninstall entry's estimate count.

#include <cstdint>
#include <vector>

#include "package/PackagedFiles.h"
#include "package/TesselTypes.h"

namespace corvane {

// The stored size of every file item in the folder trees of the selected and required
// components; a file that two components list counts twice. Counted in 64 bits, so a product
// above 2 GiB keeps its true total. Malformed folder contents raise ECorruptPackage.
std::uint64_t SumRequiredSize(const std::vector<TComponentData>& components, const TPackagedFiles& files);

}  // namespace corvane
