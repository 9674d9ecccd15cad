/*
 * Runs the section readers one after another on one package stream and gathers their results into
 * a record. The stream's position is the state they share: each reader starts where the one before
 * it stopped, so a call that is moved or left out makes the later ones read the wrong bytes.
 */
#include "package/Sections.h"

#include <algorithm>

#include "package/RegistryScript.h"
#include "package/SectionGuard.h"

namespace corvane {

std::string ReadRegistryScript(TPackageStream& package) {
  return ReadSection("registry script", [&] {
    std::string script = package.ReadCompressedBlock();
    CheckRegistryScript(script);
    return script;
  });
}

TPackageSections ReadPackageSections(TPackageStream& package, const std::vector<std::string>& supportFileNames,
                                     const TLeadingPlaceholderExpander& expand) {
  TPackageSections sections;
  sections.components = ReadComponents(package);
  sections.files = ReadPackagedFiles(package, supportFileNames);
  // Completes the components read above in place, and needs the file list already filled.
  ReadComponentFolders(package, sections.components, sections.files, expand);
  // An empty component list gives false.
  sections.anySelectableComponent = std::any_of(sections.components.begin(), sections.components.end(),
                                                [](const TComponentData& component) { return component.selectable; });
  sections.registryScript = ReadRegistryScript(package);
  sections.fileTypes = ReadFileTypes(package, sections.files);
  sections.prerequisites = ReadPrerequisites(package);
  sections.finishOptions = ReadFinishOptions(package, sections.files);
  sections.uninstallCommand = ReadUninstallCommand(package, sections.files);
  sections.updateRule = ReadUpdateRule(package);
  return sections;
}

}  // namespace corvane
