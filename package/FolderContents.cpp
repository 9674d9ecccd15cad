/*
 * Flattens the folder trees of the chosen components into three work lists.
 * DecodeSelectedComponents starts each root with an empty path; DecodeFolderContents descends into
 * the subfolders, then decodes the folder's own items and lets TItemSorter move each into the list
 * for its kind. The recursion shares one set of lists and one file table, so results accumulate
 * across components.
 */
#include "package/FolderContents.h"

#include <algorithm>

#include "package/FolderItems.h"
#include "platform/System.h"

namespace corvane {
namespace {

// The folder layer's AddTrailingBackslash lies above the package readers; the same rule: a last
// byte that is the second half of a double-byte character is no backslash.
bool EndsWithBackslash(const std::string& path) {
  bool backslash = false;
  // The scan has to run from the front: where 0x83 is a lead byte, the bytes 83 5C are one
  // character and the result is false.
  for (std::size_t i = 0; i < path.size(); ++i) {
    backslash = path[i] == '\\';
    if (platform::IsLeadByte(static_cast<unsigned char>(path[i]))) ++i;
  }
  return backslash;
}

std::string FolderPathOf(const std::string& path) {
  // An empty path stays empty, so the names of a root's subfolders begin their paths without a
  // backslash in front.
  return path.empty() || EndsWithBackslash(path) ? path : path + '\\';
}

void InsertByFileIndex(std::vector<TCopyData>& copyList, TCopyData item) {
  // With indices 2, 5, 5, 9 in the list, another 5 goes in just before the 9.
  const auto after =
      std::upper_bound(copyList.begin(), copyList.end(), item.fileIndex,
                       [](std::uint16_t index, const TCopyData& other) { return index < other.fileIndex; });
  copyList.insert(after, std::move(item));
}

struct TItemSorter {
  const TComponentFolder& folder;
  TPackagedFiles& files;
  TFolderContentsLists& lists;

  void operator()(TCopyData& item) const {
    // This has to come before the move below, which gives up targetPath. When a file index is
    // decoded twice, both copies stay listed and installedPath holds the later target.
    files.At(item.fileIndex).installedPath = item.targetPath;
    InsertByFileIndex(lists.copyList, std::move(item));
  }

  void operator()(TShortcutData& item) const {
    lists.shortcutList.push_back(std::move(item));
    if (folder.sourceName == "%DESKTOP%") lists.desktopShortcut = lists.shortcutList.size() - 1;
  }

  void operator()(TURLData& item) const { lists.webShortcutList.push_back(std::move(item)); }
};

}  // namespace

void DecodeFolderContents(const TComponentFolder& folder, const std::string& path, TPackagedFiles& files,
                          TFolderContentsLists& lists) {
  const std::string folderPath = FolderPathOf(path);
  for (const auto& [text, subfolder] : folder.subfolders) {
    DecodeFolderContents(*subfolder, folderPath + text, files, lists);
  }
  for (TFolderItem& item : DecodeFolderItems(folder, folderPath, files)) {
    // The visit compiles only while TItemSorter has an overload for each alternative of
    // TFolderItem, so a new item kind needs one too.
    std::visit(TItemSorter{folder, files, lists}, item);
  }
}

TFolderContentsLists DecodeSelectedComponents(TPackageSections& sections) {
  TFolderContentsLists lists;
  for (const TComponentData& component : sections.components)
    if (component.selected || component.required) DecodeFolderContents(component.rootFolder, "", sections.files, lists);
  return lists;
}

}  // namespace corvane
