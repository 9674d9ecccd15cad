#pragma once
// corvane-inspect --json: the package's whole data model as one JSON document (docs/inspect.md).

#include <ostream>

#include "package/PackageContents.h"
#include "tools/pack/CodePage.h"

namespace corvane {

void PrintJson(const TPackageContents& contents, const CodePage& codePage, std::ostream& out);

}  // namespace corvane
