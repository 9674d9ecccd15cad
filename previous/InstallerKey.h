#pragma once

namespace corvane {

// The registry key of the installer below HKEY_LOCAL_MACHINE: the rights test's "Setup" value and
// the products' log paths.
inline constexpr const char* kInstallerKey = "Software\\Brindle\\Hathel";

}  // namespace corvane
