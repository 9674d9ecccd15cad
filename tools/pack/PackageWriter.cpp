/*
 * Writes a package from front to back and then fills in what was unknown on the way. The first
 * stage, header, support files and sections come first, with zeros or slots where offsets, sizes
 * and checksums belong; the file data and stored installers follow. Their WrittenData records
 * supply the values that are patched into those places. Commit comes last, so a failed check
 * throws before it is reached.
 */
#include "tools/pack/PackageWriter.h"

#include "package/DecompressBlock.h"
#include "package/PackagedFiles.h"
#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"
#include "tools/pack/Compression.h"
#include "tools/pack/DataBlocks.h"
#include "tools/pack/FileIndexTable.h"
#include "tools/pack/FirstStage.h"
#include "tools/pack/FolderContents.h"
#include "tools/pack/Header.h"
#include "tools/pack/RegistryScript.h"
#include "tools/pack/Sections.h"

namespace corvane {

namespace {

// Package offsets are signed 32-bit numbers.
constexpr std::uint64_t kMaxPackageSize = std::uint64_t{1} << 31;

// The volume size is the last four bytes, which is why Run subtracts 4 to find the end of the
// first stage.
std::string Start(const PackageSpec& spec) {
  ByteWriter out;
  out.Bytes(EncodeFirstStage(spec.firstStage));
  out.U32(spec.volumeSize);
  return out.Take();
}

// The five arrays of section 2, which the file data fills in once it is written.
std::string FileArrays(const FileIndexTable& files, const std::vector<WrittenData>& data) {
  // One file takes 24 bytes over the five arrays: offset 4, time 4, version 8, size 4 and checksum
  // 4. The total must match the zeros that WriteSections reserved, or the patch would miss or
  // overwrite neighbouring bytes.
  ByteWriter out;
  const auto& entries = files.Entries();
  // Support files get a fixed marker instead of their real offset.
  for (std::size_t i = 0; i < entries.size(); ++i)
    out.U32(entries[i].support ? static_cast<std::uint32_t>(kSupportFileOffset)
                               : static_cast<std::uint32_t>(data[i].offset));
  for (const auto& entry : entries) out.U32(entry.file->dosDateTime);
  for (const auto& entry : entries) {
    // The least significant half comes first, and it is the half that carries the marker for a
    // file without a version.
    out.U32(entry.file->version ? entry.file->version->leastSignificant : TFileVersion::kNoVersionMarker);
    out.U32(entry.file->version ? entry.file->version->mostSignificant : 0);
  }
  for (const WrittenData& written : data) out.U32(written.size);
  for (const WrittenData& written : data) out.U32(written.crc);
  return out.Take();
}

std::string StoredBlobFields(const WrittenData& blob) {
  ByteWriter out;
  out.U32(static_cast<std::uint32_t>(blob.offset));
  out.U32(blob.size);
  return out.Take();
}

// Holds the state of a single write. The order of the members matters: files_ must be built before
// data_, which takes its size from it. Both data_ and the entries of files_ use the same index,
// support files first.
class Writer {
 public:
  Writer(const PackageSpec& spec, const std::filesystem::path& output, const WriteProgress& progress)
      : spec_(spec),
        files_(spec),
        volumes_(output, spec.volumeSize),
        data_(files_.Entries().size()),
        progress_(progress) {}

  PackageLayout Run() {
    volumes_.Write(Start(spec_));
    firstStageEnd_ = volumes_.Position() - 4;
    WritePart("header", EncodeHeader(spec_));
    for (std::size_t i = 0; i < files_.SupportCount(); ++i) WriteSupportFile(i);
    WriteSections();
    // Has to run before any file data is written, as the position is still the end of the front
    // part.
    CheckFrontFits();
    for (std::size_t i = files_.SupportCount(); i < data_.size(); ++i) {
      // Adds 1 for each file before which the volume writer reports a result above 0; the
      // comparison counts blocks, not bytes.
      layout_.paddedBlocks += volumes_.KeepLengthFieldTogether() > 0;
      WriteFileData(i);
    }
    WriteStoredInstallers();
    // Exactly 2147483648 bytes still pass, because the last byte then has offset 2147483647, the
    // largest signed 32-bit number.
    if (volumes_.Position() > kMaxPackageSize) throw Exception("the package would be larger than 2 GiB");
    // Possible only now, when each entry of data_ has been filled in by WriteFileData.
    volumes_.Patch(fileArrays_, FileArrays(files_, data_));
    layout_.size = volumes_.Position();
    for (std::size_t i = 0; i < data_.size(); ++i) {
      layout_.dataOffsets.push_back(files_.Entries()[i].support ? 0 : data_[i].offset);
      layout_.uncompressedSize += data_[i].size;
    }
    layout_.volumes = volumes_.Commit();
    return layout_;
  }

 private:
  void WriteFileData(std::size_t index) {
    const auto& entry = files_.Entries()[index];
    const auto report = [&](std::size_t written) {
      if (progress_) progress_(written, data_.size(), volumes_.Position());
    };
    // While file 3 of 10 is being written its index 2 is reported as the number done; after it, 3.
    // The last file thus ends with 10 of 10.
    data_[index] = WriteFileBlock(volumes_, entry.file->source, entry.name, [&] { report(index); });
    report(index + 1);
  }

  // The runtime inflates a support file whole, and no block may exceed kMaxBlockSize either way.
  void WriteSupportFile(std::size_t index) {
    const std::uint64_t start = volumes_.Position();
    WriteFileData(index);
    EndPart("support file " + std::to_string(index), start);
    const std::uint64_t blockLength = volumes_.Position() - data_[index].offset - 4;
    // Both sizes are tested because data that does not compress can take more room than it had.
    if (data_[index].size > kMaxBlockSize || blockLength > kMaxBlockSize)
      throw Exception("the support file \"" + files_.Entries()[index].name + "\" is larger than the " +
                      std::to_string(kMaxBlockSize >> 20) + " MiB a support file may take");
  }

  void WriteSections() {
    WritePart("components", EncodeComponents(spec_));
    const std::uint64_t filesStart = volumes_.Position();
    volumes_.Write(EncodePackagedFileNames(files_));
    // The position after the names is kept for the patch in Run. The zeros hold the room, so the
    // sections behind them already stand at their final offsets.
    fileArrays_ = volumes_.Position();
    volumes_.WriteZeros(data_.size() * kFileTableBytesPerFile);
    EndPart("packaged files", filesStart);
    std::string folderTrees;
    for (const ComponentSpec& component : spec_.components) folderTrees += EncodeComponentFolders(component, files_);
    WritePart("component folders", folderTrees);
    WritePart("registry script", CompressedBlock(EncodeRegistryScript(spec_.registry)));
    WritePart("file types", EncodeFileTypes(spec_, files_));
    // Slot positions count from the start of this part, so its place in the package must be noted
    // before it is written.
    prerequisites_ = volumes_.Position();
    WritePart("prerequisites", EncodePrerequisites(spec_, blobSlots_));
    WritePart("finish options", EncodeFinishOptions(spec_, files_));
    WritePart("uninstall command", EncodeUninstallCommand(spec_, files_));
    WritePart("update rule", EncodeUpdateRule(spec_));
  }

  void WritePart(const std::string& name, const std::string& bytes) {
    const std::uint64_t start = volumes_.Position();
    volumes_.Write(bytes);
    EndPart(name, start);
  }

  void EndPart(const std::string& name, std::uint64_t start) {
    layout_.frontParts.push_back({name, start, volumes_.Position()});
  }

  // The runtime reads everything before the file data without switching volumes, and volume 1
  // is the package file with its first stage.
  void CheckFrontFits() {
    // The end is recorded even for a package in one file, where a volume size of 0 means there is
    // no limit to check.
    layout_.frontEnd = volumes_.Position();
    if (spec_.volumeSize > 0 && layout_.frontEnd > spec_.volumeSize)
      throw Exception("the first stage (" + std::to_string(firstStageEnd_) +
                      " bytes), the header, support files and sections take " + std::to_string(layout_.frontEnd) +
                      " bytes and do not fit in the first volume of " + std::to_string(spec_.volumeSize) + " bytes");
  }

  void WriteStoredInstallers() {
    for (const BlobSlot& slot : blobSlots_) {
      WrittenData blob = WriteStoredBlob(volumes_, slot.source);
      // Turns the slot's position into one in the package: a part at 5000 with a slot at 40 is
      // patched at 5040, with the installer's offset and then its size.
      volumes_.Patch(prerequisites_ + slot.position, StoredBlobFields(blob));
    }
  }

  // The spec and the progress function are held by reference and must outlive the Writer.
  // WritePackage sees to that by building and running it within one expression.
  const PackageSpec& spec_;
  FileIndexTable files_;
  VolumeWriter volumes_;
  std::vector<WrittenData> data_;
  std::uint64_t firstStageEnd_ = 0;
  std::uint64_t fileArrays_ = 0;
  std::uint64_t prerequisites_ = 0;
  std::vector<BlobSlot> blobSlots_;
  const WriteProgress& progress_;
  PackageLayout layout_;
};

}  // namespace

PackageLayout WritePackage(const PackageSpec& spec, const std::filesystem::path& output,
                           const WriteProgress& progress) {
  return Writer(spec, output, progress).Run();
}

}  // namespace corvane
