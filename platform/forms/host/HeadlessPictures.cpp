// Pictures headless: bitmap files are checked and measured; drawn bitmaps keep their pixels.

#include <array>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/forms/Backend.h"

namespace corvane::forms::backend {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER; later headers begin alike
constexpr std::int32_t kLargestSide = 32768;

std::int32_t LittleEndian(const unsigned char* bytes, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | bytes[i];
  return static_cast<std::int32_t>(value);
}

// "BM", a header of at least 40 bytes, sides within reason and pixels within the file.
std::optional<LoadedPicture> ReadBitmapHeader(platform::File& file) {
  std::array<unsigned char, kFileHeaderSize + kInfoHeaderSize> header;
  const std::int64_t fileSize = file.Size();
  if (fileSize < static_cast<std::int64_t>(header.size())) return std::nullopt;
  file.ReadExact(header.data(), header.size());
  if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
  const std::int32_t pixelOffset = LittleEndian(&header[10], 4);
  const std::int32_t infoSize = LittleEndian(&header[14], 4);
  const std::int32_t width = LittleEndian(&header[18], 4);
  const std::int32_t height = LittleEndian(&header[22], 4);  // negative: rows from the top
  // In 64 bits: the lowest height has no 32-bit opposite.
  const std::int64_t side = height < 0 ? -std::int64_t{height} : height;
  if (infoSize < static_cast<std::int32_t>(kInfoHeaderSize) || width <= 0 || width > kLargestSide || side == 0 ||
      side > kLargestSide || pixelOffset <= 0 || pixelOffset >= fileSize)
    return std::nullopt;
  return LoadedPicture{{}, width, static_cast<int>(side)};
}

}  // namespace

std::optional<LoadedPicture> LoadPicture(const std::string& path) {
  auto file = platform::File::TryOpen(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  try {
    return file ? ReadBitmapHeader(*file) : std::nullopt;
  } catch (const EInOutError&) {
    return std::nullopt;
  }
}

PictureHandle CreateBitmap(int, int, const std::vector<TColor>&) { return {}; }
void DestroyPicture(const PictureHandle&) {}

}  // namespace corvane::forms::backend
