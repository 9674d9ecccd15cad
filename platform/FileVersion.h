#pragma once
// The fixed file version of a file's version resource.

#include <cstdint>
#include <optional>
#include <string>

namespace corvane::platform {

// dwFileVersionMS and dwFileVersionLS of VS_FIXEDFILEINFO.
struct FixedFileVersion {
  std::uint32_t mostSignificant = 0;   // first and second version numbers
  std::uint32_t leastSignificant = 0;  // third and fourth version numbers
};

// The version of the file's VS_VERSIONINFO resource; nothing when the file has none, cannot be
// read, or its resource is malformed.
std::optional<FixedFileVersion> FileVersionOf(const std::string& path);

}  // namespace corvane::platform
