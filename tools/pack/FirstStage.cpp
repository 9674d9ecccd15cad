/*
 * Builds the bytes in front of the package data: a launcher, edited to carry the writer's fields,
 * followed by the unchanged runtime, or a placeholder when no stage is given. EncodeLauncherStage
 * first has FreeFirstStageFields make room below kFirstPeHeaderOffset, then writes the record and
 * the data start into it. LauncherAsBuilt clears those fields and moves the headers back.
 * FindPeHeaders checks an image before its headers are moved or its format is accepted.
 */
#include "tools/pack/FirstStage.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "package/FirstStage.h"
#include "package/PackageStream.h"
#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"

namespace corvane {

namespace {

constexpr std::size_t kNewHeaderField = 0x3C;  // the DOS header's e_lfanew
constexpr std::uint16_t kMachineI386 = 0x14C;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::size_t kCoffHeaderSize = 20;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::size_t kSizeOfHeadersField = 60;  // in the optional header
constexpr std::size_t kMinimumOptionalHeader = kSizeOfHeadersField + 4;

std::uint16_t U16At(std::string_view bytes, std::size_t offset) {
  // char may be signed, so each byte goes through unsigned char; otherwise values from 0x80 up
  // would be sign-extended and spoil the result.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                    static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

void PutU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

bool AllZero(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

// Where the PE headers of a 32-bit x86 program lie: from the "PE" signature to the end of the
// section table, inside the first sizeOfHeaders bytes.
struct PeHeaders {
  std::size_t start = 0;
  std::size_t end = 0;
  std::size_t sizeOfHeaders = 0;
};

[[noreturn]] void RefuseImage(const std::string& what, const std::string& why) {
  throw Exception(what + " is not a 32-bit Windows program: " + why);
}

PeHeaders FindPeHeaders(std::string_view image, const std::string& what) {
  if (image.size() < 0x40 || !image.starts_with("MZ")) RefuseImage(what, "it does not start with \"MZ\"");
  PeHeaders headers;
  headers.start = FirstStageUInt32(image, kNewHeaderField);
  const std::size_t optional = headers.start + 4 + kCoffHeaderSize;
  // The size test stands before substr, which throws std::out_of_range for a start beyond the end,
  // and it also covers the COFF fields read below.
  if (headers.start < 0x40 || optional > image.size() || image.substr(headers.start, 4) != std::string_view("PE\0\0", 4))
    RefuseImage(what, "no PE header");
  if (U16At(image, headers.start + 4) != kMachineI386) RefuseImage(what, "it is not made for x86");
  const std::size_t optionalSize = U16At(image, headers.start + 20);
  const std::size_t sections = U16At(image, headers.start + 6);
  // With the PE signature at 128, an optional header of 224 bytes and 3 sections, the optional
  // header starts at 152 and the headers end at 152 + 224 + 120 = 496.
  headers.end = optional + optionalSize + sections * kSectionHeaderSize;
  // The magic is read last, once the first two tests have shown that the optional header lies
  // within the image.
  if (optionalSize < kMinimumOptionalHeader || headers.end > image.size() || U16At(image, optional) != kPe32Magic)
    RefuseImage(what, "its PE headers are cut short or not those of a 32-bit image");
  headers.sizeOfHeaders = FirstStageUInt32(image, optional + kSizeOfHeadersField);
  if (headers.sizeOfHeaders < headers.end || headers.sizeOfHeaders > image.size())
    RefuseImage(what, "its headers run past the size they give");
  return headers;
}

// Moves the PE headers to `to`, clearing the bytes they leave, and points e_lfanew at them. The
// caller has made sure that `to` lies inside the header area with room for them.
void MovePeHeaders(std::string& image, const PeHeaders& headers, std::size_t to) {
  // Copied before the clearing, since the old and new ranges can overlap, as when several hundred
  // bytes of headers move by 24.
  const std::string peHeaders = image.substr(headers.start, headers.end - headers.start);
  std::fill(image.begin() + static_cast<std::ptrdiff_t>(headers.start),
            image.begin() + static_cast<std::ptrdiff_t>(headers.end), '\0');
  // Replaces as many bytes as it inserts, so the image keeps its size and the section data stays
  // at its file offsets.
  image.replace(to, peHeaders.size(), peHeaders);
  PutU32(image, kNewHeaderField, static_cast<std::uint32_t>(to));
}

std::string ReadWhole(const std::filesystem::path& path, const std::string& what) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Exception("cannot open " + what + " " + path.string());
  std::stringstream content;
  content << file.rdbuf();
  if (file.bad()) throw Exception("cannot read " + what + " " + path.string());
  return content.str();
}

std::string PlaceholderStage() {
  ByteWriter out;
  out.Bytes(kPlaceholderStageSignature);
  out.Bytes(std::string(kDataStartField - kPlaceholderStageSignature.size(), '\0'));
  out.U32(kDataStartField + 4);  // the data start: right behind this field
  return out.Take();
}

}  // namespace

std::string FreeFirstStageFields(std::string launcher, const std::string& what) {
  const PeHeaders headers = FindPeHeaders(launcher, what);
  if (headers.start < kFirstPeHeaderOffset) {
    // The gap between the section table and the first section's data is padding: the headers
    // slide into it.
    const std::size_t shift = kFirstPeHeaderOffset - headers.start;
    // Headers from 128 to 496 move by 24 when the target is 152, so bytes 496 to 519 must be zero
    // and sizeOfHeaders must be at least 520.
    if (headers.end + shift > headers.sizeOfHeaders ||
        !AllZero(std::string_view(launcher).substr(headers.end, shift)))
      throw Exception(what + " has no room to move its PE headers behind byte " +
                      std::to_string(kFirstPeHeaderOffset));
    MovePeHeaders(launcher, headers, kFirstPeHeaderOffset);
  }
  // Runs after the move, which has cleared the old header bytes, so a nonzero byte found here
  // belongs to the DOS stub.
  if (!AllZero(std::string_view(launcher).substr(kLauncherRecordOffset, kFirstPeHeaderOffset - kLauncherRecordOffset)))
    throw Exception(what + "'s DOS stub uses bytes " + std::to_string(kLauncherRecordOffset) + " to " +
                    std::to_string(kFirstPeHeaderOffset - 1) + ", which the package needs");
  return launcher;
}

std::string LauncherAsBuilt(std::string launcherStage) {
  if (launcherStage.size() < kFirstPeHeaderOffset) throw Exception("the launcher is cut short");
  // Must come before the move below, which puts the headers at kLinkerPeHeaderOffset, inside the
  // range cleared here.
  std::fill_n(launcherStage.begin() + kLauncherRecordOffset, kFirstPeHeaderOffset - kLauncherRecordOffset, '\0');
  const PeHeaders headers = FindPeHeaders(launcherStage, "the launcher");
  if (headers.start == kFirstPeHeaderOffset) MovePeHeaders(launcherStage, headers, kLinkerPeHeaderOffset);
  return launcherStage;
}

std::string EncodeFirstStage(const std::optional<FirstStageSpec>& stage) {
  if (!stage) return PlaceholderStage();
  return EncodeLauncherStage(ReadWhole(stage->launcher, "the launcher"), ReadWhole(stage->runtime, "the runtime"),
                             "the launcher " + stage->launcher.string(), "the runtime " + stage->runtime.string());
}

std::string EncodeLauncherStage(std::string launcher, const std::string& runtime, const std::string& launcherWhat,
                                const std::string& runtimeWhat) {
  std::string bytes = FreeFirstStageFields(std::move(launcher), launcherWhat);
  FindPeHeaders(runtime, runtimeWhat);
  // Added in 64 bits, so the sum cannot wrap before it is compared with the limit.
  const std::uint64_t dataStart = std::uint64_t{bytes.size()} + runtime.size();
  if (dataStart > INT32_MAX) throw Exception("the launcher and the runtime take more than 2 GiB");
  std::string record(kLauncherRecordSignature);
  record.resize(16, '\0');
  // For a launcher of 40960 bytes and a runtime of 1000000, the record holds 40960 at byte 4 and
  // 1000000 at byte 8, and the data start becomes 1040960.
  PutU32(record, 4, static_cast<std::uint32_t>(bytes.size()));
  PutU32(record, 8, static_cast<std::uint32_t>(runtime.size()));
  bytes.replace(kLauncherRecordOffset, record.size(), record);
  PutU32(bytes, kDataStartField, static_cast<std::uint32_t>(dataStart));
  return bytes + runtime;
}

}  // namespace corvane
