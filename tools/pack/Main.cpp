// corvane-pack: writes a setup package from a JSON manifest.

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "tools/pack/Manifest.h"
#include "tools/pack/PackageWriter.h"
#include "tools/pack/PlaceholderWarnings.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvane-pack MANIFEST.json -o PACKAGE [--layout] [--win32-bin FOLDER|none]\n"
    "Writes the setup package described by MANIFEST.json (see docs/manifest.md) to PACKAGE;\n"
    "a manifest with a volume size also writes PACKAGE's volumes (.002, .003, ...).\n"
    "--layout prints where the header, the support files and each section lie, as JSON.\n"
    "--win32-bin names the folder of the win32 build whose launcher, runtime and uninstallers the\n"
    "package carries (default: build/win32/bin beside this program's build); \"none\" takes none:\n"
    "the first stage is then no program and the uninstallers are placeholders.\n";

// Returns the exit code as well as printing, so main can report and leave in one statement.
int Fail(const std::string& what) {
  std::cerr << "corvane-pack: " << what << "\n";
  return 1;
}

// Goes to standard output while warnings and errors go to standard error, so the JSON can be piped
// on its own. The ordered JSON type keeps the keys in the order given here.
void PrintLayout(const corvane::PackageLayout& layout) {
  nlohmann::ordered_json parts = nlohmann::ordered_json::array();
  for (const corvane::PackagePart& part : layout.frontParts)
    parts.push_back({{"name", part.name}, {"start", part.start}, {"end", part.end}});
  std::cout << nlohmann::ordered_json{{"size", layout.size}, {"frontParts", parts}}.dump(1) << "\n";
}

// Where the win32 build's programs are looked for: the folder of --win32-bin, or none at all.
struct Win32Build {
  // When false, the folder is ignored: FindPrograms returns an empty set and no missing-program
  // warnings are given.
  bool wanted = true;
  std::filesystem::path folder;
};

corvane::Win32Programs FindPrograms(const Win32Build& build) {
  return build.wanted ? corvane::FindWin32Programs(build.folder) : corvane::Win32Programs{};
}

void WarnOfMissingPrograms(const Win32Build& build, const corvane::PackageSpec& spec) {
  if (!build.wanted) return;
  for (const std::string& warning : corvane::MissingWin32ProgramWarnings(spec, build.folder))
    std::cerr << "corvane-pack: warning: " << warning << "\n";
}

// On Linux the link leads to the running program itself, however it was started. Where it cannot
// be read, the name the program was invoked by is made absolute against the current folder
// instead.
Win32Build DefaultWin32Build(const char* invokedAs) {
  std::error_code unknown;
  std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown) own = std::filesystem::absolute(invokedAs);
  return {true, corvane::Win32BinBeside(own)};
}

}  // namespace

int main(int argc, char** argv) {
  std::string manifest;
  std::string output;
  bool layout = false;
  // Set before the arguments are read, so that --win32-bin simply replaces it.
  Win32Build win32 = DefaultWin32Build(argv[0]);
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // An -o with nothing after it fails the count test, falls through the other branches and is
    // reported as an unexpected argument. The same holds for --win32-bin.
    if (argument == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (argument == "--layout") {
      layout = true;
    } else if (argument == "--win32-bin" && i + 1 < argc) {
      const std::string folder = argv[++i];
      win32 = {folder != "none", folder};
    } else if (manifest.empty() && !argument.starts_with("-")) {
      // Only the first bare argument becomes the manifest; a second one finds it already set and
      // is refused.
      manifest = argument;
    } else {
      return Fail("unexpected argument \"" + argument + "\" (see --help)");
    }
  }
  if (manifest.empty() || output.empty()) return Fail("a manifest and -o PACKAGE are needed (see --help)");
  try {
    const corvane::PackageSpec spec = corvane::LoadManifest(manifest, FindPrograms(win32));
    // The package is written before the warnings are printed, so a run that fails here ends with
    // its error alone, and warnings never stop a package from being made.
    const corvane::PackageLayout written = corvane::WritePackage(spec, output);
    WarnOfMissingPrograms(win32, spec);
    for (const std::string& warning : corvane::UnknownPlaceholderWarnings(spec))
      std::cerr << "corvane-pack: warning: " << warning << "\n";
    if (layout) PrintLayout(written);
  } catch (const corvane::Exception& error) {
    // Both handlers end in exit code 1; the second also covers library errors, such as those of
    // the filesystem calls.
    return Fail(error.what());
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return 0;
}
