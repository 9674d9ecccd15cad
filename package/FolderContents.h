#pragma once
// Turning the folder contents of a component's folder tree into the engine's work lists.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "package/TesselTypes.h"

namespace corvane {

struct TFolderContentsLists {
  // Ordered by file index; equal indices keep their decoding order.
  std::vector<TCopyData> copyList;
  std::vector<TShortcutData> shortcutList;  // in decoding order
  std::vector<TURLData> webShortcutList;    // in decoding order
  // The position in shortcutList of the last shortcut found in a folder stored as "%DESKTOP%".
  std::optional<std::size_t> desktopShortcut;
};

// Decodes `folder` at `path` (empty for a component's root) and every folder below it, subfolders
// before the folder's own items, appending to `lists`; each file's target path becomes its
// installed path in `files`. Malformed contents raise ECorruptPackage.
void DecodeFolderContents(const TComponentFolder& folder, const std::string& path, TPackagedFiles& files,
                          TFolderContentsLists& lists);

// The root folders of the selected and required components, decoded in package order.
TFolderContentsLists DecodeSelectedComponents(TPackageSections& sections);

}  // namespace corvane
