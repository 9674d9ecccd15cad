#pragma once
// Files that a tool is given in its own system's terms: a Linux path on the host, a Windows path
// on Windows. The runtime works with Windows paths only.

#include <string>

namespace corvane::platform {

// The Windows path of the file: on Windows the path itself; on the host the machine's view of the
// Linux path (inside a drive folder, else on Z:).
std::string WindowsPathOfNative(const std::string& nativePath);

// For a tool that only reads: on the host, when CORVANE_MACHINE chooses no machine, a machine of
// the tool's own named `name` in the system's temporary folder rather than ./machine. Windows is
// its own machine.
void UseScratchMachineUnlessChosen(const std::string& name);

}  // namespace corvane::platform
