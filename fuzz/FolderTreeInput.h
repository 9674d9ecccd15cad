#pragma once
// The input of the folder-contents target: a component's folder tree and the file table it refers
// to, the folders' contents held plainly rather than in compressed blocks, so that mutations reach
// the decoder:
//   a flags byte: bit 0 a Far East machine, bit 1 the root's subfolders name shared locations
//   the file count (a byte), then each file's name: a length byte and its bytes
//   the root's level: subfolders, each a name length byte below 254, the name and its own level;
//   then 255, or 254, a 2-byte length and that many bytes of folder contents
// The seed maker writes the trees of real packages in this form.

#include <optional>
#include <string>
#include <string_view>

#include "package/TesselTypes.h"

namespace corvane::fuzz {

struct TFolderTreeInput {
  bool farEast = false;
  bool sharedRoots = false;
  TPackagedFiles files;
  TComponentFolder root;
};

// Nothing for bytes that form no tree: cut short, or nested deeper than a package may nest.
std::optional<TFolderTreeInput> DecodeFolderTreeInput(std::string_view bytes);
std::string EncodeFolderTreeInput(const TFolderTreeInput& input);

}  // namespace corvane::fuzz
