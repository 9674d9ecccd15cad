/*
 * Native paths are already Windows paths here, so nothing needs converting or setting up.
 */
#include "platform/NativePaths.h"

namespace corvane::platform {

std::string WindowsPathOfNative(const std::string& nativePath) { return nativePath; }

void UseScratchMachineUnlessChosen(const std::string&) {}

}  // namespace corvane::platform
