#pragma once
// Whether a folder name from a component's folder tree keeps its folder where the package says.

#include <string>

namespace corvane {

// A root's direct subfolder: a placeholder token ("%" ASCII letters and digits "%"), alone or
// followed by a backslash and plain names joined by backslashes; nothing that climbs out of the
// location the placeholder names.
bool IsPlaceholderPath(const std::string& name);

}  // namespace corvane
