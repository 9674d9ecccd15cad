/*
 * Reads the fixed numeric version from a file's version resource, and gives nothing when the file
 * has none or it cannot be read.
 */
#include "platform/FileVersion.h"

#include <windows.h>

#include <vector>

namespace corvane::platform {

std::optional<FixedFileVersion> FileVersionOf(const std::string& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return std::nullopt;
  std::vector<char> data(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return std::nullopt;
  void* value = nullptr;
  UINT length = 0;
  // The backslash names the root block; the pointer received leads into data, which must outlive
  // its use.
  if (!VerQueryValueA(data.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return std::nullopt;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  // VerQueryValue hands out whatever the resource holds; only the signature vouches for it.
  if (fixed->dwSignature != VS_FFI_SIGNATURE) return std::nullopt;
  return FixedFileVersion{fixed->dwFileVersionMS, fixed->dwFileVersionLS};
}

}  // namespace corvane::platform
