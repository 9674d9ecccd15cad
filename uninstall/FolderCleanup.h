#pragma once
// The folders an uninstallation leaves empty go, and their parents as far as they are empty; the
// system's own folders stay, and so does every folder that still holds anything.

#include <string>
#include <vector>

#include "folders/SystemFolders.h"

namespace corvane {

// `applicationFolder` loses its empty subfolders too; each of `folders` and its parents only
// themselves. Folders are given without a trailing backslash; empty texts are skipped.
void RemoveFoldersLeftEmpty(const std::string& applicationFolder, const std::vector<std::string>& folders,
                            const TSystemFolders& systemFolders);

}  // namespace corvane
