#pragma once
// The whole-file operations behind Files.h, also used when pending renames are carried out.
// Each returns errSuccess or the Windows error code of the failure.

#include <cstdint>
#include <string>

#include "platform/host/Machine.h"

namespace corvane::platform::host {

std::uint32_t RemoveFileAt(Machine& machine, const std::string& path, bool honourInUse = true);
std::uint32_t RemoveFolderAt(Machine& machine, const std::string& path);
// Content, time stamp and read-only attribute, as CopyFile copies them.
std::uint32_t CopyFileBetween(Machine& machine, const std::string& from, const std::string& to, bool failIfExists);
// MoveFileEx without delay. A move onto another drive needs `copyAllowed`.
std::uint32_t MoveNow(Machine& machine, const std::string& from, const std::string& to, bool replace,
                      bool copyAllowed, bool honourInUse = true);

}  // namespace corvane::platform::host
