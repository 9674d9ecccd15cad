/*
 * Copies content into the package at the writer's current position and reports where it landed.
 * File data is deflated on the way and stands behind a 4-byte length, whereas a stored blob is raw
 * bytes with no length in front and its crc left at 0. Content reaches the writer in pieces, so
 * the sizes are known, and their limits checked, only after the bytes are written.
 */
#include "tools/pack/DataBlocks.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"
#include "tools/pack/Compression.h"

namespace corvane {

namespace {

constexpr std::uint64_t kMaxField = INT32_MAX;

std::unique_ptr<std::istream> OpenSource(const ContentSource& source) {
  if (const auto* embedded = std::get_if<std::string_view>(&source))
    return std::make_unique<std::istringstream>(std::string(*embedded));
  const auto& path = std::get<std::filesystem::path>(source);
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) throw Exception("cannot open " + path.string());
  return file;
}

std::string LengthField(std::uint64_t length) {
  ByteWriter field;
  field.U32(static_cast<std::uint32_t>(length));
  return field.Take();
}

}  // namespace

WrittenData WriteFileBlock(VolumeWriter& writer, const ContentSource& source, const std::string& name,
                           const std::function<void()>& afterPiece) {
  WrittenData written;
  written.offset = writer.Position();
  // Reserves the length field: the compressed size is unknown until the stream ends, and Patch
  // then fills it in at written.offset.
  writer.Write(LengthField(0));
  std::uint64_t compressed = 0;
  auto input = OpenSource(source);
  StreamedContent content = DeflateStream(*input, [&](std::string_view piece) {
    compressed += piece.size();
    writer.Write(piece);
    if (afterPiece) afterPiece();
  });
  // The two limits differ: the uncompressed size may reach 4294967295, the compressed size
  // 2147483647. The tests must precede the casts to 32 bits, which would drop the high bits.
  if (content.size > UINT32_MAX || compressed > kMaxField)
    throw Exception("the packaged file \"" + name + "\" is too large for a package");
  writer.Patch(written.offset, LengthField(compressed));
  written.size = static_cast<std::uint32_t>(content.size);
  written.crc = content.crc;
  return written;
}

WrittenData WriteStoredBlob(VolumeWriter& writer, const std::filesystem::path& source) {
  std::ifstream input(source, std::ios::binary);
  if (!input) throw Exception("cannot open " + source.string());
  WrittenData written;
  written.offset = writer.Position();
  std::uint64_t size = 0;
  std::vector<char> piece(65536);
  while (input) {
    input.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    // The last read is usually partial: a file of 70000 bytes is written as 65536 and then 4464.
    auto count = static_cast<std::size_t>(input.gcount());
    if (!input && !input.eof()) throw Exception("cannot read " + source.string());
    writer.Write(std::string_view(piece.data(), count));
    size += count;
  }
  if (size > kMaxField) throw Exception("the stored installer " + source.string() + " is larger than 2 GiB");
  written.size = static_cast<std::uint32_t>(size);
  return written;
}

}  // namespace corvane
