/*
 * Finds the prebuilt Windows programs in a folder and words the warnings for those a package
 * lacks. Looking up and warning are separate steps: FindWin32Programs reports what the folder
 * holds, while the warnings are judged from the finished spec and use the folder only in their
 * text.
 */
#include "tools/pack/Win32Programs.h"

#include <tuple>

#include "tools/pack/Dates.h"

namespace corvane {

namespace {

std::optional<std::filesystem::path> RegularFileIn(const std::filesystem::path& folder, std::string_view name) {
  // A path that cannot be examined counts as absent instead of throwing.
  std::error_code unknown;
  std::filesystem::path path = folder / name;
  if (!std::filesystem::is_regular_file(path, unknown)) return std::nullopt;
  return path;
}

std::optional<PackagedFile> Uninstaller(const std::filesystem::path& folder, std::string_view name) {
  const std::optional<std::filesystem::path> path = RegularFileIn(folder, name);
  if (!path) return std::nullopt;
  return PackagedFile{std::string(name), *path, DosDateTimeOfFile(*path), std::nullopt};
}

bool IsSample(const PackagedFile& file, std::string_view sample) {
  const auto* bytes = std::get_if<std::string_view>(&file.source);
  // Compares addresses, not contents: a file is the sample only if its source is a view of the
  // very same bytes. This needs the sample functions to return the same storage on each call; a
  // file taken from disk holds a path and never matches.
  return bytes && bytes->data() == sample.data();
}

}  // namespace

Win32Programs FindWin32Programs(const std::filesystem::path& folder) {
  Win32Programs programs;
  const auto launcher = RegularFileIn(folder, kLauncherFileName);
  const auto runtime = RegularFileIn(folder, kRuntimeFileName);
  // The first stage needs both programs, so one without the other leaves it unset.
  if (launcher && runtime) programs.firstStage = FirstStageSpec{*launcher, *runtime};
  programs.classicUninstaller = Uninstaller(folder, kClassicUninstallerName);
  programs.vistaUninstaller = Uninstaller(folder, kVistaUninstallerName);
  return programs;
}

std::filesystem::path Win32BinBeside(const std::filesystem::path& ownExecutable) {
  // Goes up from the file to its folder, then two levels more: /w/linux/bin/tool leads to
  // /w/win32/bin.
  return ownExecutable.parent_path().parent_path().parent_path() / "win32" / "bin";
}

std::vector<std::string> MissingWin32ProgramWarnings(const PackageSpec& spec, const std::filesystem::path& folder) {
  std::vector<std::string> warnings;
  const std::string where = " in " + folder.string() + " (build the win32 preset, or see --win32-bin)";
  if (!spec.firstStage)
    warnings.push_back("no " + std::string(kLauncherFileName) + " and " + std::string(kRuntimeFileName) + where +
                       ": the package's first stage is no program, so Windows cannot start the package itself");
  for (const auto& [file, sample, name] :
       {std::tuple{&spec.classicUninstaller, SampleClassicUninstaller(), kClassicUninstallerName},
        std::tuple{&spec.vistaUninstaller, SampleVistaUninstaller(), kVistaUninstallerName}}) {
    if (IsSample(*file, sample))
      warnings.push_back("no " + std::string(name) + where + ": the package carries a placeholder " +
                         std::string(name) + " that is no program");
  }
  return warnings;
}

}  // namespace corvane
