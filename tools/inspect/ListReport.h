#pragma once
// corvane-inspect --list: one tab-separated line per file item of every component, then the
// shortcuts and the web shortcuts, folders as the package stores them.

#include <ostream>

#include "package/PackageContents.h"
#include "tools/pack/CodePage.h"

namespace corvane {

void PrintList(const TPackageContents& contents, const CodePage& codePage, std::ostream& out);

}  // namespace corvane
