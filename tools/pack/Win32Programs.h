#pragma once
// The Windows programs that a package carries besides the product's files: the launcher and
// the runtime of its first stage, and the two uninstallers. corvane-pack takes them from a
// win32 build's bin folder unless the manifest names them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/pack/PackageSpec.h"

namespace corvane {

inline constexpr std::string_view kLauncherFileName = "CorvaneLauncher.exe";
inline constexpr std::string_view kRuntimeFileName = "CorvaneSetup.exe";

struct Win32Programs {
  std::optional<FirstStageSpec> firstStage;  // only when both programs are there
  std::optional<PackagedFile> classicUninstaller;
  std::optional<PackagedFile> vistaUninstaller;
};

// What of them the folder holds.
Win32Programs FindWin32Programs(const std::filesystem::path& folder);

// The win32 build beside the build that `ownExecutable` (corvane-pack) belongs to:
// build/host/bin/corvane-pack looks in build/win32/bin.
std::filesystem::path Win32BinBeside(const std::filesystem::path& ownExecutable);

// One warning for each of the programs that the package lacks because `folder` did not hold it.
std::vector<std::string> MissingWin32ProgramWarnings(const PackageSpec& spec, const std::filesystem::path& folder);

}  // namespace corvane
