#pragma once
// corvane-inspect --info: the package's contents as readable text.

#include <ostream>

#include "package/FirstStage.h"
#include "package/PackageContents.h"
#include "tools/pack/CodePage.h"

namespace corvane {

void PrintInfo(const TFirstStage& firstStage, const TPackageContents& contents, const CodePage& codePage,
               std::ostream& out);

}  // namespace corvane
