#pragma once
// Copies the runtime that the package carries behind the launcher into a folder.

#include <string>

namespace corvane::launcher {

// The runtime's path in `folder`. Throws TLaunchError when the package cannot be read, carries
// no runtime, or the copy cannot be written.
std::wstring PlaceRuntime(const std::wstring& package, const std::wstring& folder);

}  // namespace corvane::launcher
