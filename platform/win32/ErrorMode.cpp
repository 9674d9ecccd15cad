/*
 * Sets the process-wide error mode and returns the one it replaced.
 */
#include "platform/ErrorMode.h"

#include <windows.h>

namespace corvane::platform {

std::uint32_t ChangeErrorMode(std::uint32_t mode) { return SetErrorMode(mode); }

}  // namespace corvane::platform
