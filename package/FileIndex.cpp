/*
 * Reads 2-byte file indices through a cursor and refuses those outside the file table, using the
 * cursor's name for its bytes in the error. Valid indices run from 0 to fileCount - 1.
 */
#include "package/FileIndex.h"

#include "package/PackageErrors.h"

namespace corvane {

void CheckFileIndex(std::uint16_t index, std::size_t fileCount, std::string_view what) {
  if (index >= fileCount) {
    throw ECorruptPackage(std::string(what) + ": file index " + std::to_string(index) + " is beyond the " +
                          std::to_string(fileCount) + " files of the package");
  }
}

std::uint16_t ReadFileIndex(TByteCursor& cursor, std::size_t fileCount) {
  const std::uint16_t index = cursor.ReadUInt16();
  CheckFileIndex(index, fileCount, cursor.What());
  return index;
}

std::uint16_t ReadOptionalFileIndex(TByteCursor& cursor, std::size_t fileCount) {
  const std::uint16_t index = cursor.ReadUInt16();
  // The marker must be let through before the range check, which would refuse it: even a full
  // table ends at index 0xFFFE.
  if (index != kNoFileIndex) CheckFileIndex(index, fileCount, cursor.What());
  return index;
}

}  // namespace corvane
