/*
 * Reads each component's folder tree from the package stream, depth first, and fills in the
 * folders' names, destinations and contents. A level is a run of subfolders, each a length byte, a
 * name and its own nested level, closed by a byte that also tells whether a contents block
 * follows. First-level names begin with a placeholder and may be expanded to a destination while
 * reading; RecomputeRootDestinations can expand them again later from the kept source names.
 */
#include <memory>

#include "package/FileNameRules.h"
#include "package/FolderItems.h"
#include "package/FolderLevels.h"
#include "package/FolderNameRules.h"
#include "package/PackageErrors.h"
#include "package/SectionGuard.h"
#include "package/Sections.h"

namespace corvane {
namespace {

class TFolderTreeReader {
 public:
  TFolderTreeReader(TPackageStream& package, const TPackagedFiles& files, const TLeadingPlaceholderExpander& expand,
                    std::string what)
      : package_(package), files_(files), expand_(expand), what_(std::move(what)) {}

  void ReadLevel(TComponentFolder& folder, int depth) {
    // The depth comes from the package, so it is checked before anything more is read; this bounds
    // the recursion between ReadLevel and ReadSubfolder.
    if (depth > kMaxFolderDepth) Fail("folders are nested deeper than " + std::to_string(kMaxFolderDepth) + " levels");
    std::uint8_t next = package_.ReadByte();
    // A byte below kLevelEndWithContents is the length of a subfolder's name. A byte above it also
    // ends the level, but no contents block follows.
    for (; next < kLevelEndWithContents; next = package_.ReadByte()) ReadSubfolder(folder, next, depth);
    if (next == kLevelEndWithContents) {
      folder.contents = package_.ReadCompressedBlock();
      DecodeFolderItems(folder, "", files_);  // refuses malformed contents now, before any installing
    }
  }

 private:
  void ReadSubfolder(TComponentFolder& parent, std::size_t nameLength, int depth) {
    auto subfolder = std::make_unique<TComponentFolder>();
    subfolder->sourceName = package_.ReadBytes(nameLength);
    const bool firstLevel = depth == 0;
    CheckName(subfolder->sourceName, firstLevel);
    std::string text = subfolder->sourceName;
    // Sharing is inherited from the parent; only a first-level folder can replace it, with what
    // its placeholder's expansion says.
    subfolder->shared = parent.shared;
    if (firstLevel && expand_) {
      TLeadingExpansion expansion = expand_(subfolder->sourceName);
      text = std::move(expansion.text);
      subfolder->shared = expansion.shared;
    }
    // The nested level follows the name directly in the stream, so it has to be read before the
    // parent's next length byte.
    ReadLevel(*subfolder, depth + 1);
    parent.subfolders.push_back({std::move(text), std::move(subfolder)});
  }

  void CheckName(const std::string& name, bool firstLevel) const {
    if (firstLevel && !IsPlaceholderPath(name)) {
      Fail("folder \"" + name + "\" does not begin with a placeholder followed by plain folder names");
    }
    if (!firstLevel && !IsPlainFileName(name)) Fail("folder \"" + name + "\" is not a plain folder name");
  }

  [[noreturn]] void Fail(const std::string& problem) const { throw ECorruptPackage(what_ + ": " + problem); }

  TPackageStream& package_;
  const TPackagedFiles& files_;
  const TLeadingPlaceholderExpander& expand_;
  std::string what_;
};

}  // namespace

void ReadComponentFolders(TPackageStream& package, std::vector<TComponentData>& components, const TPackagedFiles& files,
                          const TLeadingPlaceholderExpander& expand) {
  ReadSection("component folders", [&] {
    for (std::size_t index = 0; index < components.size(); ++index) {
      TFolderTreeReader reader(package, files, expand, "the folders of component " + std::to_string(index));
      reader.ReadLevel(components[index].rootFolder, 0);
    }
  });
}

void RecomputeRootDestinations(std::vector<TComponentData>& components, const TLeadingPlaceholderExpander& expand) {
  for (TComponentData& component : components) {
    // Only the destination text is replaced; the shared flags set while reading stay as they are.
    for (auto& [destination, folder] : component.rootFolder.subfolders) destination = expand(folder->sourceName).text;
  }
}

}  // namespace corvane
