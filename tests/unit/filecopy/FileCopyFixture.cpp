/*
 * Builds the machine, the package and the file table that the copy tests work on, and reads the
 * results back. Prepare has to run first: it writes a real package onto a fresh machine, opens it
 * and derives the table from the offsets that the writing returned. Tests may then place existing
 * targets, describe a file to copy, or patch the package on disk, after which it is opened again.
 */
#include "FileCopyFixture.h"

#include <zlib.h>

#include <fstream>

#include "platform/DosDateTime.h"
#include "platform/Files.h"
#include "support/MachineFiles.h"
#include "support/WrittenPackage.h"

namespace corvane {
namespace {

// "m<N>" for message N; the file errors keep their conversions, so that a test sees what went in.
std::string MessageText() {
  std::string text;
  for (int index = 0; index <= 90; ++index) {
    std::string message = "m" + std::to_string(index);
    // Message 72 takes the file's name and the company's contact, 73 and 74 a single path or
    // folder. An expected text such as "m73 C:\App\data.bin" therefore shows both the message
    // chosen and its argument.
    if (index == 72) message += " %s %s";
    if (index == 73 || index == 74) message += " %s";
    text += message + "\r\n";
  }
  return text;
}

std::uint32_t CrcOf(const std::string& content) {
  return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
}

// Size and checksum are those of the unpacked content, not of the compressed block. The version is
// filled in only if the test gave one.
TPackagedFile TableEntry(const TFixtureFile& file, std::int32_t offset) {
  TPackagedFile entry;
  entry.name = file.name;
  entry.offset = offset;
  entry.dosDateTime = file.dosDateTime;
  if (file.version) entry.version = {file.version->leastSignificant, file.version->mostSignificant};
  entry.size = static_cast<std::uint32_t>(file.content.size());
  entry.crc = CrcOf(file.content);
  return entry;
}

}  // namespace

void FileCopyTest::Prepare(const std::vector<TFixtureFile>& files, std::size_t supportCount, const std::string& machineIni) {
  parts.UseFreshMachine(machineIni);
  parts.messages = TMessageTable(MessageText());
  parts.product.company = "Orchard Soft";
  parts.product.texts.companyContact = kCompanyContact;

  PackageSpec spec;
  spec.product.company = parts.product.company;
  spec.product.name = "Pear Writer";
  for (const auto& file : files) spec.files.push_back({file.name, std::string_view(file.content), file.dosDateTime, file.version});
  parts.packagePath = "C:\\Setup\\Orchard.exe";
  // The offsets are known only once the package has been written, so the table has to be built
  // after this.
  dataOffsets_ = test::WriteMachinePackage(spec, parts.packagePath).dataOffsets;
  parts.package.OpenPackage(parts.packagePath);

  std::vector<TPackagedFile> table;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const bool support = index < supportCount;
    if (support) {
      // A data block is a compressed block, the form support files are extracted from.
      parts.package.SeekPackage(static_cast<std::int64_t>(DataOffset(static_cast<std::uint16_t>(index))));
      // Reads from the current position, so the seek to this file's block must come directly
      // before it.
      parts.supportFiles.ExtractSupportFile(parts.package, files[index].name);
    }
    // A support file carries a marker instead of a position, since its content is taken from the
    // extracted copy.
    const auto offset = support ? kSupportFileOffset : static_cast<std::int32_t>(DataOffset(static_cast<std::uint16_t>(index)));
    table.push_back(TableEntry(files[index], offset));
  }
  // Support files must be the first entries of the table, because only their number is passed on.
  parts.sections.files = TPackagedFiles(std::move(table), supportCount);
  context.fileGauge = &progress.AddProgressLine("");
}

TCopyData FileCopyTest::Item(std::uint16_t fileIndex, const std::string& target, std::uint8_t rule, bool registerFile) {
  TCopyData item;
  item.targetPath = target;
  item.fileIndex = fileIndex;
  item.overwriteRule = rule;
  item.registerFile = registerFile;
  return item;
}

void FileCopyTest::PlaceFile(const std::string& path, const std::string& content, std::uint32_t dosDateTime) {
  test::WriteMachineFile(path, content);
  auto file = platform::File::Open(path, platform::File::Access::ReadWrite, platform::File::Disposition::OpenExisting);
  // The time is set last, as writing the content would change it. The value is in local time and
  // has to be converted to a file time.
  ASSERT_TRUE(file.SetLastWriteTime(*platform::LocalDosDateTimeToFileTime(dosDateTime)));
}

void FileCopyTest::OverwritePackage(std::uint64_t offset, std::string_view bytes) {
  {
    // The enclosing block closes the stream, so the new bytes are on disk before the package is
    // opened again below.
    std::fstream packageFile(test::LinuxPathOf(parts.packagePath), std::ios::in | std::ios::out | std::ios::binary);
    packageFile.seekp(static_cast<std::streamoff>(offset));
    packageFile.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  parts.package.OpenPackage(parts.packagePath);
}

std::uint32_t FileCopyTest::LastWriteDosDateTime(const std::string& path) {
  const auto file = platform::File::Open(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  return platform::FileTimeToLocalDosDateTime(*file.LastWriteTime()).value_or(0);
}

std::vector<std::string> FileCopyTest::TemporaryFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : platform::ListDirectory(folder)) {
    const std::string& name = entry.name;
    // The length is tested before substr, so that size() - 4 cannot wrap around for a shorter
    // name.
    if (name.rfind("tsl", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".tmp") names.push_back(name);
  }
  return names;
}

}  // namespace corvane
