#pragma once
// The registry script in the byte language the runtime walks.

#include <string>
#include <vector>

#include "tools/pack/PackageSpec.h"

namespace corvane {

std::string EncodeRegistryScript(const std::vector<RegistryRoot>& roots);

}  // namespace corvane
