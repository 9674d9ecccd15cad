#pragma once
// The readers of the package's sections, in the order the package holds them. Each reads at the
// package's sequential position, which must stand right after the support files' blocks. Bytes
// that contradict the layout, and a section that runs past the end of the file, raise
// ECorruptPackage naming what is wrong, before anything is built on them.

#include <functional>
#include <string>
#include <vector>

#include "package/PackageStream.h"
#include "package/TesselTypes.h"

namespace corvane {

// What ExpandLeadingPlaceholder gives for a folder name.
struct TLeadingExpansion {
  std::string text;
  bool shared = false;
};
using TLeadingPlaceholderExpander = std::function<TLeadingExpansion(const std::string&)>;

// Section 1.
std::vector<TComponentData> ReadComponents(TPackageStream& package);
// Section 2. The support files take the first indices under the names they were extracted with.
TPackagedFiles ReadPackagedFiles(TPackageStream& package, const std::vector<std::string>& supportFileNames);
// Section 3: each component's folder tree. A root's direct subfolders are listed under their names
// expanded with `expand`; without an expander, under their source names with the flag clear.
void ReadComponentFolders(TPackageStream& package, std::vector<TComponentData>& components, const TPackagedFiles& files,
                          const TLeadingPlaceholderExpander& expand);
// Section 4, kept whole; walked through once to find what is malformed in it.
std::string ReadRegistryScript(TPackageStream& package);
// Section 5.
std::vector<TListEntry<TFileType>> ReadFileTypes(TPackageStream& package, const TPackagedFiles& files);
// Sections 6 to 9.
TPrerequisites ReadPrerequisites(TPackageStream& package);
TFinishOptions ReadFinishOptions(TPackageStream& package, const TPackagedFiles& files);
TUninstallCommand ReadUninstallCommand(TPackageStream& package, const TPackagedFiles& files);
TUpdateRule ReadUpdateRule(TPackageStream& package);

// All nine sections in order.
TPackageSections ReadPackageSections(TPackageStream& package, const std::vector<std::string>& supportFileNames,
                                     const TLeadingPlaceholderExpander& expand);

// The destinations of every root's direct subfolders, expanded again from their source names
// after folders changed.
void RecomputeRootDestinations(std::vector<TComponentData>& components, const TLeadingPlaceholderExpander& expand);

}  // namespace corvane
