#include "platform/ShortPath.h"

#include "platform/SystemErrors.h"
#include "platform/host/HostPath.h"

namespace corvane::platform {

// The machine's short names are its long names.
std::optional<std::string> ShortPathName(const std::string& path) {
  const host::ResolvedPath resolved = host::ResolvePath(host::CurrentMachine(), path);
  if (resolved.exists) return path;
  SetLastError(resolved.MissingError());
  return std::nullopt;
}

}  // namespace corvane::platform
