/*
 * Builds the command line for a prerequisite's installer, choosing its form by the last four
 * characters of the path.
 */
#include "lifecycle/InstallerCommand.h"

#include "folders/AsciiCase.h"

namespace corvane {

std::string InstallerCommandLine(const std::string& installerPath, const std::string& parameters) {
  // The length check keeps the subtraction from wrapping, which would make substr throw.
  const std::string extension = installerPath.size() >= 4 ? installerPath.substr(installerPath.size() - 4) : "";
  if (AsciiLowerCase(extension) == ".msi") return "msiexec /i \"" + installerPath + "\"";
  return "\"" + installerPath + "\" " + parameters;
}

}  // namespace corvane
