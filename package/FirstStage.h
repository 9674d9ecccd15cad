#pragma once
// The bytes in front of the data start. The runtime never reads them; the launcher that a
// package starts with reads where its runtime lies from a record in its DOS stub, beside the
// data-start field, and corvane-inspect names what they hold. Plain code over bytes, so that
// the launcher can use it without linking anything.

#include <cstdint>
#include <string_view>

namespace corvane {

// A package that carries no launcher starts with this and zeros up to the data-start field.
inline constexpr std::string_view kPlaceholderStageSignature = "CVSP";

// The launcher's record: 16 bytes right before the data-start field (byte 144), in the part of
// the DOS stub that the writer keeps clear of the PE headers.
inline constexpr std::size_t kLauncherRecordOffset = 128;
inline constexpr std::string_view kLauncherRecordSignature = "CVRT";
// The PE headers start at or after this offset, so that the record, the data start and the
// four bytes after it are the writer's.
inline constexpr std::size_t kFirstPeHeaderOffset = 152;
// What a reader needs of the package file to tell what its first stage is.
inline constexpr std::size_t kFirstStageProbeSize = 148;

enum class TFirstStageKind { Placeholder, Launcher, Unknown };

struct TFirstStage {
  TFirstStageKind kind = TFirstStageKind::Unknown;
  std::uint32_t dataStart = 0;
  // Launcher only: the launcher program is bytes 0 to runtimeOffset, the runtime runtimeSize
  // bytes from there.
  std::uint32_t runtimeOffset = 0;
  std::uint32_t runtimeSize = 0;
};

inline std::uint32_t FirstStageUInt32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

// `head` is the package file's first kFirstStageProbeSize bytes (fewer: Unknown), `fileSize` the
// size of that file. A launcher record counts only when the runtime it names lies inside the
// first stage and starts as a program does.
inline TFirstStage ReadFirstStage(std::string_view head, std::uint64_t fileSize) {
  TFirstStage stage;
  if (head.size() < kFirstStageProbeSize) return stage;
  stage.dataStart = FirstStageUInt32(head, 144);
  if (head.starts_with(kPlaceholderStageSignature)) {
    stage.kind = TFirstStageKind::Placeholder;
    return stage;
  }
  if (!head.starts_with("MZ") || head.substr(kLauncherRecordOffset, 4) != kLauncherRecordSignature) return stage;
  stage.runtimeOffset = FirstStageUInt32(head, kLauncherRecordOffset + 4);
  stage.runtimeSize = FirstStageUInt32(head, kLauncherRecordOffset + 8);
  const std::uint64_t runtimeEnd = std::uint64_t{stage.runtimeOffset} + stage.runtimeSize;
  if (stage.runtimeOffset >= kFirstStageProbeSize && stage.runtimeSize > 0 && runtimeEnd <= stage.dataStart &&
      stage.dataStart <= fileSize)
    stage.kind = TFirstStageKind::Launcher;
  return stage;
}

}  // namespace corvane
