#pragma once
// Reads a JSON manifest (docs/manifest.md) into a PackageSpec; throws Exception with a one-line
// text that names the faulty value.

#include <filesystem>

#include "tools/pack/PackageSpec.h"

namespace corvane {

PackageSpec LoadManifest(const std::filesystem::path& manifest);

}  // namespace corvane
