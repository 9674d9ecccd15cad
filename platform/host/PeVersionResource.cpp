/*
 * Walks a PE file from its DOS header to the section table, then down the three levels of the
 * resource tree to the fixed version numbers. ReadHeaders has to come first, because it fills the
 * section list and resource root that later lookups use to turn addresses into file offsets. Each
 * structure arrives as a small bounds-checked copy, and its fields are picked out at fixed
 * offsets. A block that does not fit, or a field that does not match, ends the walk with nullopt.
 */
#include "platform/host/PeVersionResource.h"

#include <cstdint>
#include <vector>

namespace corvane::platform::host {

namespace {

constexpr std::uint16_t kDosSignature = 0x5A4D;    // "MZ"
constexpr std::uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint64_t kNewHeaderField = 0x3C;     // e_lfanew
constexpr std::size_t kFileHeaderSize = 24;         // signature and IMAGE_FILE_HEADER
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::size_t kPe32Directories = 96;  // offset of the data directories in the optional header
constexpr std::size_t kPe32PlusDirectories = 112;
constexpr std::uint32_t kResourceDirectory = 2;
constexpr std::size_t kDirectoryEntrySize = 8;
constexpr std::size_t kResourceDirectoryHeader = 16;
constexpr std::size_t kResourceDataEntrySize = 16;
constexpr std::uint32_t kSubdirectoryBit = 0x80000000;
constexpr std::uint32_t kRtVersion = 16;

// VS_VERSIONINFO: three WORDs, the key L"VS_VERSION_INFO" with its zero, padding to a DWORD
// boundary, then VS_FIXEDFILEINFO (13 DWORDs).
constexpr char16_t kVersionKey[] = u"VS_VERSION_INFO";
constexpr std::size_t kKeyOffset = 6;
// The three WORDs take 6 bytes and the key's 16 units (15 characters and the zero) take 32, which
// makes 38; padding to a DWORD boundary gives 40.
constexpr std::size_t kFixedInfoOffset = 40;
constexpr std::size_t kFixedInfoSize = 52;
constexpr std::size_t kVersionInfoHead = kFixedInfoOffset + kFixedInfoSize;
constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;

using Bytes = std::vector<std::uint8_t>;

// Little-endian and without a bounds check: the caller must already hold at least `at + 2` bytes.
std::uint16_t U16(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t U32(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(U16(bytes, at)) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

struct Section {
  std::uint32_t virtualAddress = 0;
  std::uint32_t rawSize = 0;
  std::uint32_t rawPointer = 0;
};

class PeImage {
 public:
  explicit PeImage(File& file) : file_(file), size_(static_cast<std::uint64_t>(file.Size())) {}

  std::optional<FixedFileVersion> Version();

 private:
  // The bytes at `offset`; nothing when any of them lies outside the file.
  std::optional<Bytes> Read(std::uint64_t offset, std::size_t count);
  // The bytes at a relative virtual address, when one section's file data holds all of them.
  std::optional<Bytes> ReadAtRva(std::uint64_t rva, std::size_t count);
  bool ReadHeaders();
  // The OffsetToData of an entry of the resource directory at `directory` (relative to the
  // resource root): the entry with the ID `id`, or the first entry when `id` is not given.
  std::optional<std::uint32_t> FindEntry(std::uint32_t directory, std::optional<std::uint32_t> id);
  std::optional<std::uint32_t> Subdirectory(std::uint32_t directory, std::optional<std::uint32_t> id);

  File& file_;
  std::uint64_t size_;
  std::vector<Section> sections_;
  std::uint32_t resourceRoot_ = 0;
};

std::optional<Bytes> PeImage::Read(std::uint64_t offset, std::size_t count) {
  // The count is compared with what is left after `offset`, because `offset + count` could wrap.
  // In a file of 100 bytes, offset 90 with count 20 is refused since 20 > 10.
  if (offset > size_ || count > size_ - offset) return std::nullopt;
  Bytes bytes(count);
  file_.Seek(static_cast<std::int64_t>(offset));
  file_.ReadExact(bytes.data(), count);
  return bytes;
}

std::optional<Bytes> PeImage::ReadAtRva(std::uint64_t rva, std::size_t count) {
  for (const Section& section : sections_) {
    if (rva < section.virtualAddress) continue;
    const std::uint64_t within = rva - section.virtualAddress;
    // A section at address 0x1000 with raw pointer 0x400 maps address 0x1010 to file offset 0x410.
    // The limit is the raw size, so an address beyond the section's bytes in the file is not found
    // there.
    if (within <= section.rawSize && count <= section.rawSize - within) return Read(section.rawPointer + within, count);
  }
  return std::nullopt;
}

bool PeImage::ReadHeaders() {
  const auto dos = Read(0, kNewHeaderField + 4);
  if (!dos || U16(*dos, 0) != kDosSignature) return false;
  // Kept in 64 bits so that adding the header sizes to a large stated offset cannot wrap back into
  // the file.
  const std::uint64_t headers = U32(*dos, kNewHeaderField);
  const auto fileHeader = Read(headers, kFileHeaderSize);
  if (!fileHeader || U32(*fileHeader, 0) != kPeSignature) return false;
  const std::uint16_t sectionCount = U16(*fileHeader, 6);
  const std::uint16_t optionalSize = U16(*fileHeader, 20);
  const auto optional = Read(headers + kFileHeaderSize, optionalSize);
  if (!optional || optional->size() < 2) return false;
  const std::uint16_t magic = U16(*optional, 0);
  const std::size_t directories = magic == kPe32Magic       ? kPe32Directories
                                  : magic == kPe32PlusMagic ? kPe32PlusDirectories
                                                            : 0;
  // The resource directory is the third 8-byte entry: offset 96 + 16 = 112 for PE32 and 112 + 16 =
  // 128 for PE32+.
  const std::size_t resourceEntry = directories + kResourceDirectory * kDirectoryEntrySize;
  if (directories == 0 || optional->size() < resourceEntry + kDirectoryEntrySize) return false;
  // The directory count is the DWORD just before the directories; it must be at least 3 for index
  // 2 to exist.
  if (U32(*optional, directories - 4) <= kResourceDirectory) return false;  // NumberOfRvaAndSizes
  resourceRoot_ = U32(*optional, resourceEntry);
  const auto table = Read(headers + kFileHeaderSize + optionalSize, std::size_t{sectionCount} * kSectionHeaderSize);
  if (!table || resourceRoot_ == 0) return false;
  // Read returned exactly 40 bytes per section, so the loop ends on the table's end and the three
  // fields stay within it.
  for (std::size_t at = 0; at < table->size(); at += kSectionHeaderSize)
    sections_.push_back({U32(*table, at + 12), U32(*table, at + 16), U32(*table, at + 20)});
  return true;
}

std::optional<std::uint32_t> PeImage::FindEntry(std::uint32_t directory, std::optional<std::uint32_t> id) {
  const auto header = ReadAtRva(std::uint64_t{resourceRoot_} + directory, kResourceDirectoryHeader);
  if (!header) return std::nullopt;
  const std::size_t named = U16(*header, 12);
  // Two 16-bit counts give at most 131070 entries, which bounds the size of the next read.
  const std::size_t count = named + U16(*header, 14);
  const auto entries =
      ReadAtRva(std::uint64_t{resourceRoot_} + directory + kResourceDirectoryHeader, count * kDirectoryEntrySize);
  if (!entries || count == 0) return std::nullopt;
  // An entry is a name or ID followed by its offset, so the first entry's offset is at byte 4,
  // whether that entry is named or not.
  if (!id) return U32(*entries, 4);
  // Named entries come first; IDs follow them.
  for (std::size_t i = named; i < count; ++i)
    if (U32(*entries, i * kDirectoryEntrySize) == *id) return U32(*entries, i * kDirectoryEntrySize + 4);
  return std::nullopt;
}

std::optional<std::uint32_t> PeImage::Subdirectory(std::uint32_t directory, std::optional<std::uint32_t> id) {
  const auto entry = FindEntry(directory, id);
  // The high bit marks a further directory and the other bits are its offset from the resource
  // root: 0x80000018 leads to the directory at 0x18. An entry without the bit is a leaf and ends
  // the descent here.
  if (!entry || !(*entry & kSubdirectoryBit)) return std::nullopt;
  return *entry & ~kSubdirectoryBit;
}

bool HasVersionKey(const Bytes& info) {
  // The size of the array includes its zero, so a longer key that merely begins with the expected
  // text is refused.
  for (std::size_t i = 0; i < std::size(kVersionKey); ++i)
    if (U16(info, kKeyOffset + 2 * i) != kVersionKey[i]) return false;
  return true;
}

std::optional<FixedFileVersion> PeImage::Version() {
  if (!ReadHeaders()) return std::nullopt;
  // The levels are type, name and language. The first two must lead to directories, while the
  // language entry must be a leaf, hence FindEntry and the opposite test of the bit.
  const auto names = Subdirectory(0, kRtVersion);
  const auto languages = names ? Subdirectory(*names, std::nullopt) : std::nullopt;
  const auto dataEntry = languages ? FindEntry(*languages, std::nullopt) : std::nullopt;
  if (!dataEntry || (*dataEntry & kSubdirectoryBit)) return std::nullopt;
  const auto data = ReadAtRva(std::uint64_t{resourceRoot_} + *dataEntry, kResourceDataEntrySize);
  if (!data) return std::nullopt;
  const std::uint32_t infoSize = U32(*data, 4);
  // The data entry is found relative to the resource root, but the address inside it is an
  // ordinary relative virtual address and is used without adding the root.
  const auto info = infoSize >= kVersionInfoHead ? ReadAtRva(U32(*data, 0), kVersionInfoHead) : std::nullopt;
  // The structure's own length must cover the 92 bytes that were read and stay within the size the
  // data entry gives; its value length must cover the 52 bytes of fixed information.
  if (!info || U16(*info, 0) < kVersionInfoHead || U16(*info, 0) > infoSize || U16(*info, 2) < kFixedInfoSize ||
      !HasVersionKey(*info) || U32(*info, kFixedInfoOffset) != kFixedInfoSignature)
    return std::nullopt;
  // The signature and the structure version take the first 8 bytes; the high and low halves of the
  // file version follow.
  return FixedFileVersion{U32(*info, kFixedInfoOffset + 8), U32(*info, kFixedInfoOffset + 12)};
}

}  // namespace

std::optional<FixedFileVersion> ReadPeFileVersion(File& file) { return PeImage(file).Version(); }

}  // namespace corvane::platform::host
