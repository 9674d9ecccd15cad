#pragma once
// The placeholders of a package that the runtime does not know by itself. A mistyped one
// (%APPFOLDR%) stays in the text as it is, which leaves a folder that is not an absolute path; a
// support DLL may define its own, so the writer warns instead of refusing.

#include <string>
#include <vector>

#include "tools/pack/PackageSpec.h"

namespace corvane {

// One line per unknown token, "<where>: %NAME% ...", in manifest order, over the texts the runtime
// expands: the folder defaults, the components' folders, registry texts, shortcut arguments, the
// finish program's parameters and the prerequisites' detection files.
std::vector<std::string> UnknownPlaceholderWarnings(const PackageSpec& spec);

}  // namespace corvane
