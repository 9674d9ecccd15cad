#pragma once
// corvane-inspect --extract: every packaged file written below a folder of this machine. A file
// goes where its component folders put it, the leading placeholder kept as a folder name
// (%APPFOLDER%\bin becomes APPFOLDER/bin); the support files, and the files that no folder holds
// (the uninstallers among them), go into the folder itself. Each file gets the package's time,
// taken as local time of this machine.

#include <cstddef>
#include <filesystem>
#include <ostream>

#include "package/PackageContents.h"
#include "tools/pack/CodePage.h"

namespace corvane {

// Prints one line per problem on `out` (a name that would lead out of `folder`, a link in the
// way, data that cannot be read or does not match the table) and goes on with the next file;
// returns the number of problems. A missing volume raises EMissingVolume.
std::size_t ExtractPackage(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage,
                           const std::filesystem::path& folder, std::ostream& out);

}  // namespace corvane
