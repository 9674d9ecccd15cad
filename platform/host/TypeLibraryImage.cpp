#include "platform/host/TypeLibraryImage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace corvane::platform::host {

namespace {

constexpr std::array<char, 4> kSignature = {'M', 'S', 'F', 'T'};
constexpr std::size_t kHeaderSize = 0x54;
constexpr std::size_t kFlagsField = 0x14;
constexpr std::size_t kTypeInfoCountField = 0x20;
// With this flag a help-string library's name offset follows the header.
constexpr std::int32_t kHelpLibraryFlag = 0x100;
// The directory's fifteen segments: offset, length and two fixed words, of which the last is
// 0x0F. The loader looks for it in the first two entries to be sure it found the directory.
constexpr std::size_t kSegmentCount = 15;
constexpr std::size_t kSegmentSize = 16;
constexpr std::size_t kMarkerField = 12;
constexpr std::int32_t kDirectoryMarker = 0x0F;
constexpr std::int32_t kAbsentSegment = -1;

std::int32_t I32(const std::vector<char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

class TypeLibraryFile {
 public:
  explicit TypeLibraryFile(File& file) : file_(file), size_(static_cast<std::uint64_t>(file.Size())) {}

  bool IsLoadable();

 private:
  // The bytes at `offset`; empty when any of them lies outside the file.
  std::vector<char> Read(std::uint64_t offset, std::size_t count);
  bool SegmentInside(const std::vector<char>& directory, std::size_t index) const;

  File& file_;
  std::uint64_t size_;
};

std::vector<char> TypeLibraryFile::Read(std::uint64_t offset, std::size_t count) {
  if (offset > size_ || count > size_ - offset) return {};
  std::vector<char> bytes(count);
  file_.Seek(static_cast<std::int64_t>(offset));
  file_.ReadExact(bytes.data(), count);
  return bytes;
}

bool TypeLibraryFile::SegmentInside(const std::vector<char>& directory, std::size_t index) const {
  const std::int32_t offset = I32(directory, index * kSegmentSize);
  const std::int32_t length = I32(directory, index * kSegmentSize + 4);
  if (offset == kAbsentSegment) return true;
  return offset >= 0 && length >= 0 && std::uint64_t(offset) + std::uint64_t(length) <= size_;
}

bool TypeLibraryFile::IsLoadable() {
  const std::vector<char> header = Read(0, kHeaderSize);
  if (header.empty() || !std::equal(kSignature.begin(), kSignature.end(), header.begin())) return false;
  const std::int32_t typeInfoCount = I32(header, kTypeInfoCountField);
  if (typeInfoCount < 0) return false;
  // The offsets of the type descriptions lie between the header and the directory.
  const std::uint64_t directoryStart = kHeaderSize + ((I32(header, kFlagsField) & kHelpLibraryFlag) ? 4 : 0) +
                                       std::uint64_t(typeInfoCount) * 4;
  const std::vector<char> directory = Read(directoryStart, kSegmentCount * kSegmentSize);
  if (directory.empty()) return false;
  for (std::size_t index : {0, 1})
    if (I32(directory, index * kSegmentSize + kMarkerField) != kDirectoryMarker) return false;
  for (std::size_t index = 0; index < kSegmentCount; ++index)
    if (!SegmentInside(directory, index)) return false;
  return true;
}

}  // namespace

bool IsLoadableTypeLibrary(File& file) { return TypeLibraryFile(file).IsLoadable(); }

}  // namespace corvane::platform::host
