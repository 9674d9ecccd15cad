#pragma once
// File indices read from the package, checked against the file table before anything uses them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "package/ByteCursor.h"

namespace corvane {

// Where the package says "no file".
inline constexpr std::uint16_t kNoFileIndex = 0xFFFF;
// 16-bit indices with 0xFFFF taken: a package holds at most this many files.
inline constexpr std::size_t kMaxFileCount = 0xFFFF;

// Raises ECorruptPackage "<what>: file index I is beyond the N files of the package" unless
// index < fileCount.
void CheckFileIndex(std::uint16_t index, std::size_t fileCount, std::string_view what);

// A 2-byte file index from the cursor that must name a file.
std::uint16_t ReadFileIndex(TByteCursor& cursor, std::size_t fileCount);
// The same, but kNoFileIndex is allowed.
std::uint16_t ReadOptionalFileIndex(TByteCursor& cursor, std::size_t fileCount);

}  // namespace corvane
