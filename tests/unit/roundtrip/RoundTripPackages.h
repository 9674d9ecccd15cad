#pragma once
// What the round trips put through the writer and read back.

#include <string>

#include "tools/pack/PackageSpec.h"

namespace corvane::test {

// Only what a package cannot do without: a product name and the two uninstallers (file indices 0
// and 1). No component, no support file, every conditional field off.
PackageSpec MinimalPackage();

// Every section and record kind with every conditional field on. File indices: support files
// app.ico 0, readme.txt 1, licence.txt 2, setup.dll 3, back.bmp 4; then app.exe 5, lib.dll 6,
// help.chm 7, big.bin 8 (incompressible, 200,000 bytes); the uninstallers 9 and 10. The stored
// installers are written below `sourceFolder` (a Linux path).
PackageSpec FullPackage(const std::string& sourceFolder);

// The content each file index of FullPackage carries, in file index order.
std::vector<std::string> FullPackageContents();

}  // namespace corvane::test
