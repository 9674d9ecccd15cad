/*
 * Looks up an icon's installed path; kNoFileIndex yields an empty path without lookup.
 */
#include "engine/ShortcutIcon.h"

#include "package/FileIndex.h"

namespace corvane {

std::string InstalledIconPath(const TPackagedFiles& files, std::uint16_t iconFile) {
  return iconFile == kNoFileIndex ? std::string() : files.At(iconFile).installedPath;
}

}  // namespace corvane
