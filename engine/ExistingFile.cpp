/*
 * Compares a file on disk with a packaged one, by age or by content. Neither test changes the
 * file, and a file that cannot be opened counts as neither older by date nor identical.
 */
#include "engine/ExistingFile.h"

#include <vector>

#include "engine/CrcUnit.h"
#include "platform/DosDateTime.h"
#include "platform/Errors.h"
#include "platform/FileVersion.h"
#include "platform/Files.h"

namespace corvane {

namespace {

using platform::File;

constexpr std::size_t kCompareBlock = 32768;

// A date that cannot be read or has no DOS form counts as the latest possible one.
std::uint32_t LastWriteDosDateTime(const std::string& path) {
  // The largest 32-bit value is below no packaged date, so a file with an unknown date never
  // counts as older by date.
  constexpr std::uint32_t kUnknown = 0xFFFFFFFF;
  const auto file = File::TryOpen(path, File::Access::Read, File::Disposition::OpenExisting);
  const auto time = file ? file->LastWriteTime() : std::nullopt;
  const auto dosDateTime = time ? platform::FileTimeToLocalDosDateTime(*time) : std::nullopt;
  return dosDateTime.value_or(kUnknown);
}

// Reads from the file's current position until a read returns 0, so memory use stays at one block
// whatever the file's size.
std::uint32_t CrcOfContent(File& file) {
  std::vector<std::uint8_t> block(kCompareBlock);
  std::uint32_t crc = 0;
  while (const std::size_t count = file.Read(block.data(), block.size())) crc = UpdateCrc32(block.data(), count, crc);
  return crc;
}

}  // namespace

bool ExistingFileIsOlder(const std::string& path, const TPackagedFile& packaged) {
  // Date before time in the DOS form makes the unsigned order chronological.
  const bool olderByDate = LastWriteDosDateTime(path) < packaged.dosDateTime;
  if (!packaged.version.HasVersionInfo()) return olderByDate;
  const auto existing = platform::FileVersionOf(path);
  if (!existing) return olderByDate;
  // The low half counts only when the high halves are equal: existing (2, 0) against packaged (1,
  // 9) is settled by 2 < 1 and is not older.
  if (existing->mostSignificant != packaged.version.mostSignificant)
    return existing->mostSignificant < packaged.version.mostSignificant;
  return existing->leastSignificant < packaged.version.leastSignificant;
}

bool ExistingFileIsIdentical(const std::string& path, std::uint32_t size, std::uint32_t crc) {
  auto file = File::TryOpen(path, File::Access::Read, File::Disposition::OpenExisting);
  if (!file) return false;
  try {
    return file->Size() == size && CrcOfContent(*file) == crc;
  } catch (const EInOutError&) {
    return false;
  }
}

}  // namespace corvane
