#pragma once
// Source files packaged more than once under different names: the package then carries their
// bytes twice, where a file item that names the packaged file ("file") installs it again for free.

#include <string>
#include <vector>

#include "tools/pack/PackageSpec.h"

namespace corvane {

// One line per packaged file whose source an earlier one already brought in, in file index order.
std::vector<std::string> DuplicateSourceWarnings(const PackageSpec& spec);

}  // namespace corvane
