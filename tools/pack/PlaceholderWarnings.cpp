/*
 * Walks a package spec and gathers one warning line for each placeholder token that is not built
 * in. A single collector serves the whole walk, so the lines come out in the order of the checks,
 * and the spec itself is only read. The recursive checks extend a description of the place as they
 * go down, which lets a warning point at a nested shortcut or registry value.
 */
#include "tools/pack/PlaceholderWarnings.h"

#include "package/Placeholders.h"

namespace corvane {
namespace {

class TWarnings {
 public:
  void Check(const std::string& where, const std::string& text) {
    for (const std::string& token : PlaceholderTokens(text)) {
      if (!IsBuiltInPlaceholder(token)) {
        lines_.push_back(where + ": " + token +
                         " is not a placeholder the runtime knows; unless the support DLL defines it, it stays as "
                         "written");
      }
    }
  }

  // Shortcuts come before subfolders, so a folder's own warnings precede those from below it. The
  // place grows with the recursion: folder "Docs" with subfolder "Help" is reported as folder
  // "Docs"\Help.
  void CheckFolder(const FolderSpec& folder, const std::string& where) {
    for (const ShortcutItem& shortcut : folder.shortcuts)
      Check(where + ", shortcut to \"" + shortcut.target + "\": the arguments", shortcut.arguments);
    for (const FolderSpec& subfolder : folder.folders) CheckFolder(subfolder, where + "\\" + subfolder.name);
  }

  void CheckKey(const RegistryKey& key, const std::string& where) {
    const std::string here = where + "\\" + key.name;
    // Text values alone are checked, since the other kinds carry a number, raw bytes or nothing to
    // expand.
    for (const RegistryValue& value : key.values)
      if (value.kind == RegistryValue::Kind::Text) Check(here + ", value \"" + value.name + "\"", value.text);
    for (const RegistryKey& subkey : key.keys) CheckKey(subkey, here);
  }

  // Moves the lines out, so it belongs at the end of the walk.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> UnknownPlaceholderWarnings(const PackageSpec& spec) {
  TWarnings warnings;
  warnings.Check("the application folder", spec.folders.app);
  warnings.Check("the common application folder", spec.folders.appCommon);
  warnings.Check("the application menu folder", spec.folders.appMenu);
  for (const ComponentSpec& component : spec.components) {
    for (const FolderSpec& folder : component.folders) {
      const std::string where = "component \"" + component.name + "\", folder \"" + folder.name + "\"";
      warnings.Check(where, folder.name);
      warnings.CheckFolder(folder, where);
    }
  }
  for (const RegistryRoot& root : spec.registry)
    for (const RegistryKey& key : root.keys) warnings.CheckKey(key, root.name);
  warnings.Check("the parameters of the program run at the end", spec.finish.runParameters);
  for (const PrerequisiteComponent& component : spec.prerequisites)
    warnings.Check("prerequisite \"" + component.name + "\": the detection file", component.detectionFile);
  return warnings.Take();
}

}  // namespace corvane
