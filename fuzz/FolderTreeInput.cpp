/*
 * Converts between a flat byte string and a folder tree with its file table. Decoding walks one
 * cursor through flags, file names and nested levels, so the order of the reads is the format. An
 * ECorruptPackage from any depth discards the partly built input. Encoding writes the same
 * sequence back, recursing the same way.
 */
#include "fuzz/FolderTreeInput.h"

#include "package/ByteCursor.h"
#include "package/FolderLevels.h"
#include "package/PackageErrors.h"

namespace corvane::fuzz {
namespace {

constexpr std::uint8_t kFarEastFlag = 0x01;
constexpr std::uint8_t kSharedRootsFlag = 0x02;

void DecodeLevel(TByteCursor& cursor, TComponentFolder& folder, int depth, bool sharedRoots) {
  // Checked before the level reads anything, which bounds the recursion however deeply the input
  // nests.
  if (depth > kMaxFolderDepth) cursor.Fail("too deep");
  std::uint8_t next = cursor.ReadByte();
  // A byte below the end marks is a name length. The bytes 1, 'a', 255, 255 give one subfolder
  // "a": the first 255 ends its level, the second ends this one.
  for (; next < kLevelEndWithContents; next = cursor.ReadByte()) {
    auto subfolder = std::make_unique<TComponentFolder>();
    subfolder->sourceName = std::string(cursor.ReadBytes(next));
    // The flag decides only for the root's direct subfolders; deeper ones inherit from their
    // parent, so a whole branch agrees.
    subfolder->shared = depth == 0 ? sharedRoots : folder.shared;
    DecodeLevel(cursor, *subfolder, depth + 1, sharedRoots);
    std::string text = subfolder->sourceName;
    folder.subfolders.push_back({std::move(text), std::move(subfolder)});
  }
  if (next == kLevelEndWithContents) folder.contents = std::string(cursor.ReadBytes(cursor.ReadUInt16()));
}

// Low byte first: 300 becomes 0x2C, then 0x01.
void AppendUInt16(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

void EncodeLevel(const TComponentFolder& folder, std::string& out) {
  for (const auto& [text, subfolder] : folder.subfolders) {
    out += static_cast<char>(subfolder->sourceName.size());
    out += subfolder->sourceName;
    EncodeLevel(*subfolder, out);
  }
  // Empty contents have a single form here: a level read as 254 with length 0 is written back as a
  // plain 255.
  if (folder.contents.empty()) {
    out += static_cast<char>(kLevelEnd);
    return;
  }
  out += static_cast<char>(kLevelEndWithContents);
  AppendUInt16(out, folder.contents.size());
  out += folder.contents;
}

}  // namespace

std::optional<TFolderTreeInput> DecodeFolderTreeInput(std::string_view bytes) {
  TByteCursor cursor(bytes, "the input");
  TFolderTreeInput input;
  try {
    const std::uint8_t flags = cursor.ReadByte();
    input.farEast = (flags & kFarEastFlag) != 0;
    input.sharedRoots = (flags & kSharedRootsFlag) != 0;
    std::vector<TPackagedFile> files(cursor.ReadByte());
    for (TPackagedFile& file : files) file.name = std::string(cursor.ReadBytes(cursor.ReadByte()));
    input.files = TPackagedFiles(std::move(files), 0);
    DecodeLevel(cursor, input.root, 0, input.sharedRoots);
  } catch (const ECorruptPackage&) {
    return std::nullopt;
  }
  return input;
}

std::string EncodeFolderTreeInput(const TFolderTreeInput& input) {
  std::string out;
  out += static_cast<char>((input.farEast ? kFarEastFlag : 0) | (input.sharedRoots ? kSharedRootsFlag : 0));
  out += static_cast<char>(input.files.Count());
  for (std::uint16_t index = 0; index < input.files.Count(); ++index) {
    const std::string& name = input.files.FileName(index);
    out += static_cast<char>(name.size());
    out += name;
  }
  EncodeLevel(input.root, out);
  return out;
}

}  // namespace corvane::fuzz
