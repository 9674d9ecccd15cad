#pragma once
// The sections behind the support files, each as the bytes it adds to the package. Section 3
// (folder trees) is in FolderContents, the registry script's language in RegistryScript.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/FileIndexTable.h"
#include "tools/pack/PackageSpec.h"

namespace corvane {

std::string EncodeComponents(const PackageSpec& spec);
// The names block of section 2; its five arrays follow with one entry per file index.
std::string EncodePackagedFileNames(const FileIndexTable& files);
std::string EncodeFileTypes(const PackageSpec& spec, const FileIndexTable& files);

// An installer stored as a blob: its offset and size fields are filled once it is written.
struct BlobSlot {
  std::size_t position;  // of the 4-byte offset field, from the start of the section
  std::filesystem::path source;
};
std::string EncodePrerequisites(const PackageSpec& spec, std::vector<BlobSlot>& slots);

std::string EncodeFinishOptions(const PackageSpec& spec, const FileIndexTable& files);
std::string EncodeUninstallCommand(const PackageSpec& spec, const FileIndexTable& files);
std::string EncodeUpdateRule(const PackageSpec& spec);

}  // namespace corvane
