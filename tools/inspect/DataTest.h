#pragma once
// corvane-inspect --test: inflates every packaged file and reads every stored installer, as the
// runtime would, and checks each file's size and CRC-32 against the file table.

#include <cstddef>
#include <ostream>

#include "package/PackageContents.h"
#include "tools/pack/CodePage.h"

namespace corvane {

// Prints one line per problem and a summary on `out`; returns the number of problems. A missing
// volume raises EMissingVolume.
std::size_t TestPackageData(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage,
                            std::ostream& out);

}  // namespace corvane
