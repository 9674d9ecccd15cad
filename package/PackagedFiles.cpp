/*
 * Holds the packaged file table and gives access to its entries by checked index.
 */
#include "package/PackagedFiles.h"

#include "package/FileIndex.h"

namespace corvane {

TPackagedFiles::TPackagedFiles(std::vector<TPackagedFile> files, std::size_t supportCount)
    : files_(std::move(files)), supportCount_(supportCount) {}

const TPackagedFile& TPackagedFiles::At(std::uint16_t index) const {
  CheckFileIndex(index, files_.size(), "the packaged file table");
  return files_[index];
}

// The const can be cast away because this table is not const; the index check stays in the other
// overload.
TPackagedFile& TPackagedFiles::At(std::uint16_t index) {
  return const_cast<TPackagedFile&>(static_cast<const TPackagedFiles&>(*this).At(index));
}

}  // namespace corvane
