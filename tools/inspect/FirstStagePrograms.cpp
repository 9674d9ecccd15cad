/*
 * Takes the first stage apart and proves the result by putting it together again. The bytes before
 * the data start are split into launcher and runtime, encoded once more the way corvane-pack does
 * it, and compared with what was read. Programs are returned only when both are identical, so a
 * package built from them gets the same first stage.
 */
#include "tools/inspect/FirstStagePrograms.h"

#include "platform/Errors.h"
#include "tools/inspect/InspectedPackage.h"
#include "tools/pack/FirstStage.h"

namespace corvane {

std::optional<TFirstStagePrograms> ReadFirstStagePrograms(TPackageStream& package) {
  const TFirstStage stage = ReadFirstStageOf(package);
  if (stage.kind == TFirstStageKind::Unknown)
    throw Exception("the first stage is neither a launcher with its runtime nor the placeholder");
  package.SeekPackage(0);
  const std::string bytes = package.ReadBytes(static_cast<std::size_t>(package.DataStart()));
  std::optional<TFirstStagePrograms> programs;
  std::string expected;
  if (stage.kind == TFirstStageKind::Launcher) {
    // The launcher is everything before the runtime, passed through LauncherAsBuilt because the
    // stored form differs from the linker's.
    programs = TFirstStagePrograms{LauncherAsBuilt(bytes.substr(0, stage.runtimeOffset)),
                                   bytes.substr(stage.runtimeOffset, stage.runtimeSize)};
    expected = EncodeLauncherStage(programs->launcher, programs->runtime, "the launcher", "the runtime");
  } else {
    // Here programs stays empty, which tells the caller that the stage is the placeholder.
    expected = EncodeFirstStage(std::nullopt);
  }
  // Bytes that the writer leaves zero, or a gap between the runtime and the data start, have no
  // manifest form.
  if (bytes != expected) throw Exception("the first stage holds bytes that corvane-pack does not write");
  return programs;
}

}  // namespace corvane
