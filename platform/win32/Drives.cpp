#include "platform/Drives.h"

#include <windows.h>

namespace corvane::platform {

std::uint32_t DriveTypeOf(const std::string& root) { return GetDriveTypeA(root.c_str()); }

}  // namespace corvane::platform
