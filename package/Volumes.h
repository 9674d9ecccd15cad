#pragma once
// Where a package offset lies when the package is split into volumes, and what the volumes are called.

#include <cstdint>
#include <string>

namespace corvane {

struct TVolumePosition {
  std::int64_t volume = 1;    // 1 is the package file itself
  std::int64_t position = 0;  // byte position inside that volume's file
};

// `volumeSize` of 0 or less means the package is one file.
TVolumePosition LocateOffset(std::int64_t offset, std::int64_t volumeSize);

// Volume 1 is the package path itself; volume n has the extension .00n (at least three digits),
// replacing the extension of the file name, or appended when the name has none.
std::string VolumeFileName(const std::string& packagePath, std::int64_t volume);

}  // namespace corvane
