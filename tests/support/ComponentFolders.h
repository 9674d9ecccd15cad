#pragma once
// Components built by hand: folder contents in the package's byte language, a file table of
// names, and component records over them.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "package/TesselTypes.h"

namespace corvane::test {

// A packaged file table of these names, not yet installed; the first `supportCount` are support
// files.
TPackagedFiles PackagedFileNames(std::initializer_list<std::string> names, std::size_t supportCount = 0);

std::string FileItem(std::uint16_t index);
// A shortcut to the file at `target`, with no name of its own.
std::string ShortcutItem(std::uint16_t target);
std::string WebShortcutItem(const std::string& name);

// A folder of the tree: its text as the parent lists it, its items and its subfolders.
struct FolderSpec {
  std::string text;
  std::string contents{};
  std::vector<FolderSpec> subfolders{};
};

void AddFolders(TComponentFolder& folder, const std::vector<FolderSpec>& subfolders);

struct ComponentSpec {
  std::string name;
  bool selectable = true;
  bool selected = false;
  std::vector<std::uint8_t> dependencies{};
  std::string rootContents{};
  std::vector<FolderSpec> folders{};
  bool installedBefore = false;
};

std::vector<TComponentData> Components(std::initializer_list<ComponentSpec> specs);

}  // namespace corvane::test
