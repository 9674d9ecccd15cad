#pragma once
// A component's folder tree and each folder's contents, in the byte language the runtime decodes.

#include <string>

#include "tools/pack/FileIndexTable.h"
#include "tools/pack/PackageSpec.h"

namespace corvane {

// The items of one folder (files, shortcuts, web shortcuts), not compressed.
std::string EncodeFolderContents(const FolderSpec& folder, const FileIndexTable& files, const std::string& where);

// The component's root folder level with every folder below it, contents blocks compressed.
std::string EncodeComponentFolders(const ComponentSpec& component, const FileIndexTable& files);

}  // namespace corvane
