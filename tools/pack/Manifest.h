#pragma once
// Reads a JSON manifest (docs/manifest.md) into a PackageSpec; throws Exception with a one-line
// text that names the faulty value.

#include <filesystem>

#include "tools/pack/PackageSpec.h"
#include "tools/pack/Win32Programs.h"

namespace corvane {

// `programs` are taken where the manifest names none ("firstStage", "uninstallers").
PackageSpec LoadManifest(const std::filesystem::path& manifest, const Win32Programs& programs = {});

}  // namespace corvane
