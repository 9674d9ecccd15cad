/*
 * Turns short descriptions in a test into the records an installation works on. The item functions
 * return byte strings that a test joins into a folder's contents, and Components copies those into
 * component records, with AddFolders building the tree below each root. Each item starts with a
 * byte for its kind, followed by indexes and texts.
 */
#include "support/ComponentFolders.h"

namespace corvane::test {
namespace {

// Low byte first, so 0x0102 becomes the bytes 02 01.
std::string Index(std::uint16_t index) { return {static_cast<char>(index & 0xFF), static_cast<char>(index >> 8)}; }
// The length takes a single byte, so a text may have at most 255 characters.
std::string Counted(const std::string& text) { return static_cast<char>(text.size()) + text; }

}  // namespace

TPackagedFiles PackagedFileNames(std::initializer_list<std::string> names, std::size_t supportCount) {
  std::vector<TPackagedFile> files;
  for (const std::string& name : names) files.emplace_back().name = name;
  return TPackagedFiles(std::move(files), supportCount);
}

std::string FileItem(std::uint16_t index) { return '\x80' + Index(index); }

// The empty texts add one zero byte each, and the '\0' is a real byte of the item, not a
// terminator. With the kind and the two indexes that makes nine bytes.
std::string ShortcutItem(std::uint16_t target) {
  return '\x40' + Index(target) + Counted("") + Counted("") + Counted("") + '\0' + Index(kNoFileIndex);
}

std::string WebShortcutItem(const std::string& name) {
  return '\x20' + Counted("https://example.com/") + Counted(name) + '\0' + Index(kNoFileIndex);
}

// Appends in the order given and calls itself for each level below; a folder without subfolders
// ends the descent.
void AddFolders(TComponentFolder& folder, const std::vector<FolderSpec>& subfolders) {
  for (const FolderSpec& spec : subfolders) {
    auto subfolder = std::make_unique<TComponentFolder>();
    subfolder->contents = spec.contents;
    AddFolders(*subfolder, spec.subfolders);
    folder.subfolders.push_back({spec.text, std::move(subfolder)});
  }
}

std::vector<TComponentData> Components(std::initializer_list<ComponentSpec> specs) {
  std::vector<TComponentData> components;
  for (const ComponentSpec& spec : specs) {
    TComponentData& component = components.emplace_back();
    component.name = spec.name;
    component.description = spec.name + " description";
    component.selectable = spec.selectable;
    component.selected = spec.selected;
    component.installedBefore = spec.installedBefore;
    component.dependencies = spec.dependencies;
    component.rootFolder.contents = spec.rootContents;
    AddFolders(component.rootFolder, spec.folders);
  }
  return components;
}

}  // namespace corvane::test
