/*
 * Builds the packaged file table from a compressed block of names and the table of numbers stored
 * after it. DecodePackagedFileNames lists the support files first and then one file per line of
 * the block. The resulting count decides how many bytes ReadPackagedFiles takes for the table, so
 * the names must be decoded before DecodeTable fills the entries in the same order.
 */
#include <algorithm>

#include "package/ByteCursor.h"
#include "package/FileNameRules.h"
#include "package/PackageErrors.h"
#include "package/SectionBlocks.h"
#include "package/SectionGuard.h"
#include "package/Sections.h"
#include "package/TextLines.h"

namespace corvane {
namespace {

void CheckFileCount(std::size_t count) {
  if (count > kMaxFileCount) {
    throw ECorruptPackage("the packaged file names list more than " + std::to_string(kMaxFileCount) + " files");
  }
}

// Splitting makes one text per line. A line break takes at most two characters, so counting them
// bounds the lines before a text is made for each.
std::size_t FewestLines(std::string_view names) {
  names = names.substr(0, names.find('\0'));
  // Three lines ended by CR LF hold 6 such characters and count as 3. Ended by LF alone they count
  // as 1, so this is a lower bound and not the number of lines.
  return static_cast<std::size_t>(std::count(names.begin(), names.end(), '\r') +
                                  std::count(names.begin(), names.end(), '\n')) /
         2;
}

TPackagedFile FileNamed(std::string name) {
  TPackagedFile file;
  file.name = std::move(name);
  return file;
}

// The numbers are stored array by array, not file by file: 10 files have 40 bytes of offsets, 40
// of dates, 80 of versions, 40 of sizes and 40 of CRCs, 240 in all.
void DecodeTable(std::string_view table, std::vector<TPackagedFile>& files) {
  TByteCursor cursor(table, "the packaged file table");
  // The cast keeps the bits, so a stored 0xFFFFFFFF becomes -1, the offset of a support file.
  for (TPackagedFile& file : files) file.offset = static_cast<std::int32_t>(cursor.ReadUInt32());
  for (TPackagedFile& file : files) file.dosDateTime = cursor.ReadUInt32();
  for (TPackagedFile& file : files) {
    file.version.leastSignificant = cursor.ReadUInt32();
    file.version.mostSignificant = cursor.ReadUInt32();
  }
  for (TPackagedFile& file : files) file.size = cursor.ReadUInt32();
  for (TPackagedFile& file : files) file.crc = cursor.ReadUInt32();
}

}  // namespace

std::vector<TPackagedFile> DecodePackagedFileNames(const std::string& namesBlock,
                                                   const std::vector<std::string>& supportFileNames) {
  CheckFileCount(supportFileNames.size() + FewestLines(namesBlock));
  std::vector<TPackagedFile> files;
  for (const std::string& name : supportFileNames) files.push_back(FileNamed(name));
  for (std::string& name : SplitLines(namesBlock)) {
    if (!IsPlainFileName(name))
      throw ECorruptPackage("the packaged file name \"" + name + "\" is not a plain file name");
    files.push_back(FileNamed(std::move(name)));
  }
  // The first check used only a lower bound, so the exact count is checked again before it sizes
  // the table read.
  CheckFileCount(files.size());
  return files;
}

TPackagedFiles ReadPackagedFiles(TPackageStream& package, const std::vector<std::string>& supportFileNames) {
  return ReadSection("packaged files", [&] {
    std::vector<TPackagedFile> files = DecodePackagedFileNames(package.ReadCompressedBlock(), supportFileNames);
    DecodeTable(package.ReadBytes(files.size() * kFileTableBytesPerFile), files);
    return TPackagedFiles(std::move(files), supportFileNames.size());
  });
}

}  // namespace corvane
