#pragma once
// The loaders of the manifest's parts, one per area; LoadManifest puts them together.

#include <vector>

#include "tools/pack/ManifestNode.h"
#include "tools/pack/PackageSpec.h"

namespace corvane {

// The packaged file of an object whose keys the caller checked: "source" and the optional
// "name", "version" and "modified".
PackagedFile PackagedFileFrom(const ManifestNode& object);
// A file given as a source path alone or as such an object (without "name" unless allowed).
PackagedFile LoadStandaloneFile(const ManifestNode& node, bool nameAllowed);

// Components; the files they bring in are appended to `files` in file index order.
std::vector<ComponentSpec> LoadComponents(const ManifestNode& node, std::vector<PackagedFile>& files);

std::vector<RegistryRoot> LoadRegistry(const ManifestNode& node);
std::vector<FileTypeSpec> LoadFileTypes(const ManifestNode& node);
void LoadPrerequisites(const ManifestNode& node, PackageSpec& spec);
FinishOptions LoadFinish(const ManifestNode& node);
UninstallCommand LoadUninstall(const ManifestNode& node);
UpdateRule LoadUpdate(const ManifestNode& node);

FontRecord LoadFont(const ManifestNode& node);
BackgroundOptions LoadBackground(const ManifestNode& node);
// "#RRGGBB" as 0x00BBGGRR; with `systemAllowed`, also "system:N" for system colour N.
std::uint32_t LoadColor(const ManifestNode& node, bool systemAllowed);

// "YYYY-MM-DD" as days since 1899-12-30, at most `max`.
std::int32_t LoadDate(const ManifestNode& node, std::int32_t max);

}  // namespace corvane
