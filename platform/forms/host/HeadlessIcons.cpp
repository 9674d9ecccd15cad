// Headless an icon is only checked: an icon directory (reserved 0, type 1, at least one image)
// whose images all lie within the file.

#include <array>
#include <vector>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/forms/Backend.h"

namespace corvane::forms::backend {
namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

std::uint32_t LittleEndian(const unsigned char* bytes, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

bool ImageWithin(const unsigned char* entry, std::int64_t fileSize) {
  std::int64_t bytes = LittleEndian(entry + 8, 4);
  std::int64_t offset = LittleEndian(entry + 12, 4);
  return bytes > 0 && offset + bytes <= fileSize;
}

bool IsIconFile(platform::File& file) {
  const std::int64_t fileSize = file.Size();
  std::array<unsigned char, kHeaderSize> header;
  if (fileSize < static_cast<std::int64_t>(header.size())) return false;
  file.ReadExact(header.data(), header.size());
  const std::size_t count = LittleEndian(&header[4], 2);
  if (LittleEndian(&header[0], 2) != 0 || LittleEndian(&header[2], 2) != 1 || count == 0) return false;
  // The directory is read only when the file is large enough to hold it.
  if (fileSize < static_cast<std::int64_t>(kHeaderSize + count * kEntrySize)) return false;
  std::vector<unsigned char> directory(count * kEntrySize);
  file.ReadExact(directory.data(), directory.size());
  for (std::size_t i = 0; i < count; ++i)
    if (!ImageWithin(&directory[i * kEntrySize], fileSize)) return false;
  return true;
}

}  // namespace

std::optional<IconHandles> LoadIconHandles(const std::string& path) {
  auto file = platform::File::TryOpen(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  try {
    if (file && IsIconFile(*file)) return IconHandles{};
    return std::nullopt;
  } catch (const EInOutError&) {
    return std::nullopt;  // what cannot be read is no icon either
  }
}

void DestroyIconHandles(const IconHandles&) {}

}  // namespace corvane::forms::backend
