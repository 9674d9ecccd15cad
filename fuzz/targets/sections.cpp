// The readers of a whole package image, driven as a run drives them: the header, the settings
// tokens and support files the welcome screen reads, the sections, the folder contents and the
// registry script the installation decodes, then every packaged file's data and every stored
// installer. When the image's volume size asks for volumes, the image is cut into volume files
// named as the runtime looks for them; volumes beyond kMostVolumes are missing, as if the user
// gave up looking for them. The first stage's bytes are never read by the runtime: the lowest bit
// of its last byte (143) picks a Far East machine.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/CountingScriptSink.h"
#include "fuzz/Folders.h"
#include "fuzz/MalformedPackage.h"
#include "fuzz/Scratch.h"
#include "package/FolderContents.h"
#include "package/LittleEndian.h"
#include "package/PackageContents.h"
#include "package/PackagedFileData.h"
#include "package/RegistryScript.h"
#include "package/Sections.h"
#include "package/StoredBlob.h"
#include "package/Volumes.h"

namespace {

using namespace corvane;

constexpr std::int64_t kMostVolumes = 32;
// Enough to reach every kind of file block; each may inflate to megabytes.
constexpr std::uint16_t kMostFilesRead = 16;
constexpr const char* kPackageName = "package.exe";
constexpr std::size_t kMachineChoice = kDataStartField - 1;

struct TVolumeNotSupplied {};

std::int64_t VolumeSizeOf(std::string_view image) {
  if (image.size() < static_cast<std::size_t>(kDataStartField) + 4) return 0;
  const auto dataStart = static_cast<std::int32_t>(LittleEndian32(image, kDataStartField));
  if (dataStart < 0 || static_cast<std::size_t>(dataStart) + 4 > image.size()) return 0;
  return static_cast<std::int32_t>(LittleEndian32(image, static_cast<std::size_t>(dataStart)));
}

// Writes the image as the package and its volumes, and removes the volumes of the last input
// that this one does not have.
void WriteVolumes(std::string_view image) {
  static std::int64_t written = 0;
  const std::int64_t volumeSize = VolumeSizeOf(image);
  std::int64_t volumes = 1;
  if (volumeSize > 0) {
    const auto size = static_cast<std::int64_t>(image.size());
    volumes = std::clamp<std::int64_t>((size + volumeSize - 1) / volumeSize, 1, kMostVolumes);
  }
  for (std::int64_t volume = 1; volume <= volumes; ++volume) {
    std::string_view part = image;
    if (volumeSize > 0) part = image.substr(std::min<std::size_t>(image.size(), (volume - 1) * volumeSize), volumeSize);
    fuzz::WriteScratchFile(VolumeFileName(kPackageName, volume), part);
  }
  for (std::int64_t volume = volumes + 1; volume <= written; ++volume)
    fuzz::RemoveScratchFile(VolumeFileName(kPackageName, volume));
  written = volumes;
}

void ReadAllData(TPackageStream& package, const TPackageSections& sections) {
  std::size_t bytes = 0;
  const auto count = [&](std::string_view piece) { bytes += piece.size(); };
  const std::uint16_t files = static_cast<std::uint16_t>(std::min<std::size_t>(sections.files.Count(), kMostFilesRead));
  for (std::uint16_t index = 0; index < files; ++index) {
    if (sections.files.IsSupportFile(index)) continue;
    fuzz::IgnoringMalformedPackage([&] { StreamPackagedFile(package, sections.files.At(index), count); });
  }
  const TPrerequisites& prerequisites = sections.prerequisites;
  if (prerequisites.dotNetInstallerOffset >= 1) {
    fuzz::IgnoringMalformedPackage([&] {
      StreamStoredBlob(package, prerequisites.dotNetInstallerOffset, prerequisites.dotNetInstallerSize, count);
    });
  }
  for (const TListEntry<T3rdParty>& entry : prerequisites.thirdParties) {
    const T3rdParty& component = entry.object;
    if (component.installerOffset < 1) continue;
    fuzz::IgnoringMalformedPackage(
        [&] { StreamStoredBlob(package, component.installerOffset, component.installerSize, count); });
  }
}

void Install(TPackageStream& package, TPackageContents& contents) {
  fuzz::TRunFolders folders;
  const TLeadingPlaceholderExpander expand = [&](const std::string& text) {
    TExpansion expansion = folders.Expander().ExpandLeadingPlaceholder(text);
    return TLeadingExpansion{std::move(expansion.text), expansion.shared};
  };
  TPackageSections& sections = contents.sections;
  RecomputeRootDestinations(sections.components, expand);
  TFolderContentsLists lists;
  for (const TComponentData& component : sections.components)
    DecodeFolderContents(component.rootFolder, "", sections.files, lists);
  fuzz::TCountingScriptSink sink(sections.registryScript.size());
  RunRegistryScript(sections.registryScript, sink,
                    [&](const std::string& text) { return folders.Expander().ExpandPlaceholders(text); });
  ReadAllData(package, sections);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view image(reinterpret_cast<const char*>(data), size);
  fuzz::UseScratchMachine(size > kMachineChoice && (data[kMachineChoice] & 1) != 0);
  WriteVolumes(image);
  TPackageStream package([](std::int64_t) { throw TVolumeNotSupplied(); });
  try {
    fuzz::IgnoringMalformedPackage([&] {
      package.OpenPackage(fuzz::WindowsScratchPath(kPackageName));
      TPackageContents contents = ReadPackageContents(package);
      Install(package, contents);
    });
  } catch (const TVolumeNotSupplied&) {
  }
  return 0;
}
