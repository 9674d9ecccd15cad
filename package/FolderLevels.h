#pragma once
// The byte layout of a component's folder tree (section 3): each level is its subfolders, each a
// name length byte below 254, the name and the subfolder's own level, ended by one of the bytes
// below.

#include <cstddef>
#include <cstdint>

namespace corvane {

// The level ends and a block with the folder's contents follows.
inline constexpr std::uint8_t kLevelEndWithContents = 254;
// The level ends; the folder has no contents.
inline constexpr std::uint8_t kLevelEnd = 255;
// The longest name a length byte can give without reading as a level end.
inline constexpr std::size_t kMaxFolderNameLength = kLevelEndWithContents - 1;
// Levels below a component's root, the first-level folders counting as 1. Far more than any
// installation uses; the bound keeps a damaged tree from exhausting the stack.
inline constexpr int kMaxFolderDepth = 64;

}  // namespace corvane
