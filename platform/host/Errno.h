#pragma once
// Translation of Linux errno values into the Windows error codes the platform reports.

#include <cstdint>

namespace corvane::platform::host {

std::uint32_t ErrorFromErrno(int error);

}  // namespace corvane::platform::host
