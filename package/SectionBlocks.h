#pragma once
// The decoders of the sections' inflated blocks, which the section readers feed. Each raises
// ECorruptPackage naming what is wrong in its block.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "package/TesselTypes.h"

namespace corvane {

// Section 1: the record of component `index` of `componentCount`.
TComponentData DecodeComponent(std::string_view record, std::size_t index, std::size_t componentCount);
// Section 2: the files of the names block, behind the support files, which take the first indices.
std::vector<TPackagedFile> DecodePackagedFileNames(const std::string& namesBlock,
                                                   const std::vector<std::string>& supportFileNames);
// Section 5: every file type of the block; file indices are checked against `fileCount`.
std::vector<TListEntry<TFileType>> DecodeFileTypes(std::string_view block, std::size_t fileCount);

}  // namespace corvane
