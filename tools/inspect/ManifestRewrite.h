#pragma once
// corvane-inspect --manifest: a manifest for corvane-pack, with the files it names, that packs
// the package again. Every file is written under a name of the tool's own (files/N, N the file
// index; installers/...), and the packaged names go into the manifest, so no name that the
// package holds decides where a file lands.

#include <filesystem>

#include "package/PackageContents.h"
#include "tools/pack/CodePage.h"

namespace corvane {

// Writes DIR/manifest.json, DIR/messages.txt and the files below DIR, a DIR that is not there or
// empty, all at once when everything is written. A package that no manifest can describe (such
// as a registry script that corvane-pack does not write) raises Exception saying what, and DIR
// stays as it was.
void RewriteAsManifest(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage,
                       const std::filesystem::path& folder);

}  // namespace corvane
