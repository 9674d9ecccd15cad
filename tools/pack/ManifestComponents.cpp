/*
 * Builds the component trees of the package from the manifest. LoadComponents walks the
 * components, LoadComponent their top folders, and LoadFolder calls itself for the folders below.
 * One list of packaged files is passed by reference through the whole walk: an entry with a source
 * adds to it, while the folder item keeps just the packaged name as its link to that file. The
 * order of the list therefore follows the order of the walk.
 */
#include "tools/pack/ManifestParts.h"

#include "package/FolderItems.h"
#include "platform/Text.h"

namespace corvane {

namespace {

// The runtime adds the extension to a shortcut's name.
void WarnOfOwnExtension(const ManifestNode& node, std::string_view key, std::string_view extension) {
  // Compares without regard to case and only warns, so loading goes on with the name as given:
  // "Game.LNK" is reported as ending in "Game.LNK.lnk".
  if (!node.Has(key)) return;
  const std::string name = node.Member(key).RawString();
  // The length test must come first: for a shorter name the unsigned subtraction would wrap round
  // and substr would throw.
  if (name.size() < extension.size() || platform::AnsiLowerCase(name.substr(name.size() - extension.size())) != extension)
    return;
  node.Member(key).Warn("the runtime adds \"" + std::string(extension) + "\" to the name, so this one ends in \"" +
                        name + std::string(extension) + "\"");
}

// Takes three forms: a bare string or an object with "source" adds a packaged file, and an object
// with "file" refers to one by name without adding anything. The name is not looked up here, so it
// may belong to an entry that comes later.
FileItem LoadFileItem(const ManifestNode& node, std::vector<PackagedFile>& files) {
  if (node.IsString()) {  // a source path alone
    files.push_back(LoadStandaloneFile(node, true));
    return {files.back().name};
  }
  node.ExpectObject({"source", "file", "name", "version", "modified", "overwrite", "keep", "register"});
  FileItem item;
  // The two are equal when both keys are given and when neither is, so one test refuses both
  // cases.
  if (node.Has("source") == node.Has("file"))
    node.Fail("give either \"source\" (a new packaged file) or \"file\" (the packaged name of another one)");
  if (node.Has("file")) {
    // These describe the packaged file itself; accepting them on a mere reference would give one
    // file two descriptions.
    for (std::string_view key : {"name", "version", "modified"}) {
      if (node.Has(key)) node.Fail("\"" + std::string(key) + "\" belongs to the file's \"source\" entry");
    }
    item.file = node.Member("file").Text();
  } else {
    files.push_back(PackagedFileFrom(node));
    item.file = files.back().name;
  }
  // The position of the word becomes the enum value, so "older" gives 1. The words must stay in
  // the order of OverwriteRule's values.
  item.overwrite = static_cast<OverwriteRule>(node.Choice("overwrite", {"always", "older", "never"}, 0));
  item.keepAtUninstall = node.Flag("keep", false);
  item.registerServer = node.Flag("register", false);
  return item;
}

ShortcutItem LoadShortcut(const ManifestNode& node) {
  node.ExpectObject({"target", "name", "description", "arguments", "iconIndex", "iconFile"});
  ShortcutItem item;
  item.target = node.Member("target").Text();
  // The name may be left out here, while LoadWebShortcut insists on one.
  item.name = node.Text("name");
  WarnOfOwnExtension(node, "name", ".lnk");
  item.description = node.Text("description");
  item.arguments = node.Text("arguments");
  item.iconIndex = static_cast<std::uint8_t>(node.Integer("iconIndex", 0, kMaxIconIndex, 0));
  item.iconFile = node.Text("iconFile");
  return item;
}

WebShortcutItem LoadWebShortcut(const ManifestNode& node) {
  node.ExpectObject({"address", "name", "iconIndex", "iconFile"});
  WebShortcutItem item;
  item.address = node.Member("address").Text();
  item.name = node.Member("name").Text();
  WarnOfOwnExtension(node, "name", ".url");
  item.iconIndex = static_cast<std::uint8_t>(node.Integer("iconIndex", 0, kMaxIconIndex, 0));
  item.iconFile = node.Text("iconFile");
  return item;
}

// A folder's own files enter the shared list before those of its subfolders. The nesting in the
// manifest is the nesting of the result, with no depth limit set here.
FolderSpec LoadFolder(const ManifestNode& node, std::vector<PackagedFile>& files) {
  node.ExpectObject({"name", "files", "shortcuts", "webShortcuts", "folders"});
  FolderSpec folder;
  folder.name = node.Member("name").Text();
  for (const ManifestNode& file : node.Elements("files")) folder.files.push_back(LoadFileItem(file, files));
  for (const ManifestNode& shortcut : node.Elements("shortcuts"))
    folder.shortcuts.push_back(LoadShortcut(shortcut));
  for (const ManifestNode& shortcut : node.Elements("webShortcuts"))
    folder.webShortcuts.push_back(LoadWebShortcut(shortcut));
  for (const ManifestNode& subfolder : node.Elements("folders"))
    folder.folders.push_back(LoadFolder(subfolder, files));
  return folder;
}

ComponentSpec LoadComponent(const ManifestNode& node, std::vector<PackagedFile>& files) {
  node.ExpectObject({"name", "description", "selected", "selectable", "dependencies", "folders"});
  ComponentSpec component;
  component.name = node.Member("name").Text();
  component.description = node.Text("description");
  // A component that says nothing about it is selected and can be changed by the user.
  component.selected = node.Flag("selected", true);
  component.selectable = node.Flag("selectable", true);
  // Dependencies are kept as texts; whether such a component exists is not checked at this point.
  for (const ManifestNode& dependency : node.Elements("dependencies"))
    component.dependencies.push_back(dependency.Text());
  for (const ManifestNode& folder : node.Elements("folders"))
    component.folders.push_back(LoadFolder(folder, files));
  return component;
}

}  // namespace

std::vector<ComponentSpec> LoadComponents(const ManifestNode& node, std::vector<PackagedFile>& files) {
  std::vector<ComponentSpec> components;
  for (const ManifestNode& component : node.Elements()) components.push_back(LoadComponent(component, files));
  return components;
}

}  // namespace corvane
