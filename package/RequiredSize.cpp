/*
 * Adds up file sizes by walking each chosen component's folder tree recursively and decoding the
 * items of every folder on the way.
 */
#include "package/RequiredSize.h"

#include "package/FolderItems.h"

namespace corvane {
namespace {

// Subfolders first, then the folder's own items, as the installation decodes them.
std::uint64_t FolderSize(const TComponentFolder& folder, const TPackagedFiles& files) {
  std::uint64_t total = 0;
  for (const auto& subfolder : folder.subfolders) total += FolderSize(*subfolder.object, files);
  // Only TCopyData items lead to a file size; items of another kind add nothing.
  for (const TFolderItem& item : DecodeFolderItems(folder, "", files))
    if (const auto* file = std::get_if<TCopyData>(&item)) total += files.At(file->fileIndex).size;
  return total;
}

}  // namespace

std::uint64_t SumRequiredSize(const std::vector<TComponentData>& components, const TPackagedFiles& files) {
  std::uint64_t total = 0;
  // One test covers both flags, so a component that is selected and required is added once.
  for (const TComponentData& component : components)
    if (component.selected || component.required) total += FolderSize(component.rootFolder, files);
  return total;
}

}  // namespace corvane
