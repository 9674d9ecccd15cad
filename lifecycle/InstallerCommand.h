#pragma once
// The command line that starts a prerequisite's installer.

#include <string>

namespace corvane {

// A Windows Installer package (".msi" in any case) goes to msiexec, without the parameters;
// any other program is started itself, its path quoted, followed by the parameters.
std::string InstallerCommandLine(const std::string& installerPath, const std::string& parameters);

}  // namespace corvane
