#pragma once
// The version resource of a PE file, read as GetFileVersionInfo finds it: resource type RT_VERSION,
// its first name, its first language. The file is outside input: every offset and size it states
// is checked against the file before it is followed, and only the few bytes of each structure
// are read.

#include <optional>

#include "platform/FileVersion.h"
#include "platform/Files.h"

namespace corvane::platform::host {

// Nothing for a file that is not a PE file, has no version resource, or is malformed anywhere
// on the way to its VS_FIXEDFILEINFO. Read errors raise EInOutError.
std::optional<FixedFileVersion> ReadPeFileVersion(File& file);

}  // namespace corvane::platform::host
