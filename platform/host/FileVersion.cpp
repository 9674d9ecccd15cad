/*
 * Opens a file just to read its version resource; a failure to open it and an EInOutError while
 * reading both give no version.
 */
#include "platform/FileVersion.h"

#include "platform/Errors.h"
#include "platform/host/PeVersionResource.h"

namespace corvane::platform {

std::optional<FixedFileVersion> FileVersionOf(const std::string& path) {
  auto file = File::TryOpen(path, File::Access::Read, File::Disposition::OpenExisting);
  if (!file) return std::nullopt;
  try {
    return host::ReadPeFileVersion(*file);
  } catch (const EInOutError&) {
    return std::nullopt;
  }
}

}  // namespace corvane::platform
