/*
 * Walks the folder trees depth first, calling back for a folder before its subfolders. One
 * TFolderVisit is changed in place throughout a component's walk, so a callback must copy whatever
 * it wants to keep.
 */
#include "tools/inspect/FolderWalk.h"

namespace corvane {
namespace {

void Walk(TFolderVisit& visit, const std::function<void(const TFolderVisit&)>& callback) {
  callback(visit);
  // Kept apart because visit.folder changes with each subfolder while this loop still needs the
  // list of its own folder.
  const TComponentFolder* folder = visit.folder;
  for (const auto& subfolder : folder->subfolders) {
    visit.names.push_back(subfolder.object->sourceName);
    visit.folder = subfolder.object.get();
    Walk(visit, callback);
    visit.names.pop_back();
  }
  visit.folder = folder;
}

}  // namespace

std::string TFolderVisit::StoredPath() const {
  std::string path;
  for (const std::string& name : names) path += (path.empty() ? "" : "\\") + name;
  return path;
}

void ForEachFolder(const std::vector<TComponentData>& components,
                   const std::function<void(const TFolderVisit&)>& visit) {
  for (std::size_t index = 0; index < components.size(); ++index) {
    TFolderVisit root{index, {}, &components[index].rootFolder};
    Walk(root, visit);
  }
}

}  // namespace corvane
