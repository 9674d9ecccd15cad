#pragma once
// Packages made by the package writer on the machine in use, for tests that read them back.

#include <string>

#include "tools/pack/PackageWriter.h"

namespace corvane::test {

// Writes `spec` to `windowsPath` (its volumes beside it), making its folder when needed.
PackageLayout WriteMachinePackage(const PackageSpec& spec, const std::string& windowsPath);

// The Linux path under which the machine in use keeps a Windows path.
std::string LinuxPathOf(const std::string& windowsPath);

}  // namespace corvane::test
