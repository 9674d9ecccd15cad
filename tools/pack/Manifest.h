#pragma once
// Reads a JSON manifest (docs/manifest.md) into a PackageSpec; throws Exception with a one-line
// text that names the faulty value.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/PackageSpec.h"
#include "tools/pack/Win32Programs.h"

namespace corvane {

// `programs` are taken where the manifest names none ("firstStage", "uninstallers"). Doubts about
// values that are still taken (a root name's case, a shortcut name's extension) go to `warnings`.
PackageSpec LoadManifest(const std::filesystem::path& manifest, const Win32Programs& programs = {},
                         std::vector<std::string>* warnings = nullptr);

}  // namespace corvane
