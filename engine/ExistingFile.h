#pragma once
// The tests that decide whether an existing file at a target path gives way to the packaged one.

#include <cstdint>
#include <string>

#include "package/PackagedFiles.h"

namespace corvane {

// The existing file is older than the packaged one: when both carry a version, the versions
// alone decide (equal versions are not older); otherwise the last-write dates, as local DOS
// date-times.
bool ExistingFileIsOlder(const std::string& path, const TPackagedFile& packaged);

// The existing file has exactly the expected size and CRC-32. Nothing is read when the sizes
// differ; any failure to open or read it makes it different.
bool ExistingFileIsIdentical(const std::string& path, std::uint32_t size, std::uint32_t crc);

}  // namespace corvane
