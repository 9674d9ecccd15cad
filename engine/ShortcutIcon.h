#pragma once
// Where a shortcut's or web shortcut's icon comes from.

#include <cstdint>
#include <string>

#include "package/PackagedFiles.h"

namespace corvane {

// The installed path of the icon file; empty when there is none (kNoFileIndex) and when its
// component is not installed in this run.
std::string InstalledIconPath(const TPackagedFiles& files, std::uint16_t iconFile);

}  // namespace corvane
