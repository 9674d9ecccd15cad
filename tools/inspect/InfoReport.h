#pragma once
// corvane-inspect --info: the package's contents as readable text.

#include <ostream>

#include "tools/inspect/PackageContents.h"

namespace corvane {

void PrintInfo(const TPackageContents& contents, std::ostream& out);

}  // namespace corvane
