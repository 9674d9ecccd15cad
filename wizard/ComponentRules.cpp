/*
 * Answers three questions about a component from its flags and folders: which check picture it
 * shows, whether the user may change it, and whether it would install something. Nothing here
 * alters the component.
 */
#include "wizard/ComponentRules.h"

#include <algorithm>

#include "package/FolderItems.h"

namespace corvane {
namespace {

bool Counts(const TFolderItem& item, bool removableDrivePath) {
  return !removableDrivePath || std::holds_alternative<TCopyData>(item);
}

// Looks at the folder's own items first, then goes down through the subfolders and stops at the
// first item that counts. A tree of empty folders gives false.
bool FolderHasSomething(const TComponentFolder& folder, const TPackagedFiles& files, bool removableDrivePath) {
  const std::vector<TFolderItem> items = DecodeFolderItems(folder, "", files);
  if (std::any_of(items.begin(), items.end(), [&](const TFolderItem& item) { return Counts(item, removableDrivePath); }))
    return true;
  return std::any_of(folder.subfolders.begin(), folder.subfolders.end(), [&](const auto& subfolder) {
    return FolderHasSomething(*subfolder.object, files, removableDrivePath);
  });
}

}  // namespace

TCheckState CheckStateOf(const TComponentData& component) {
  if (component.required) return csGreyTick;
  // A component the user cannot change is always grey, so the cross below appears only for a
  // selectable one.
  if (!component.selectable) return component.selected ? csGreyTick : csGreyBox;
  if (component.selected) return csTicked;
  return component.installedBefore ? csCrossed : csBlank;
}

bool UserMayToggle(const TComponentData& component) { return component.selectable && !component.required; }

bool HasSomethingToInstall(const TComponentData& component, const TPackagedFiles& files, bool removableDrivePath) {
  return FolderHasSomething(component.rootFolder, files, removableDrivePath);
}

}  // namespace corvane
