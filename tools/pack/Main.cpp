// corvane-pack: writes a setup package from a JSON manifest.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "tools/pack/DuplicateSources.h"
#include "tools/pack/Manifest.h"
#include "tools/pack/PackReport.h"
#include "tools/pack/PackageWriter.h"
#include "tools/pack/PlaceholderWarnings.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvane-pack MANIFEST.json -o PACKAGE [--strict] [--layout] [--win32-bin FOLDER|none]\n"
    "       corvane-pack --help | --version\n"
    "Writes the setup package described by MANIFEST.json (see docs/manifest.md) to PACKAGE;\n"
    "a manifest with a volume size also writes PACKAGE's volumes (.002, .003, ...).\n"
    "Warnings go to stderr; --strict makes each of them an error and writes no package.\n"
    "--layout prints where the header, the support files and each section lie, as JSON.\n"
    "--win32-bin names the folder of the win32 build whose launcher, runtime and uninstallers the\n"
    "package carries (default: build/win32/bin beside this program's build); \"none\" takes none:\n"
    "the first stage is then no program and the uninstallers are placeholders.\n";

int Fail(const std::string& what) {
  std::cerr << "corvane-pack: " << what << "\n";
  return 1;
}

void PrintLayout(const corvane::PackageLayout& layout) {
  nlohmann::ordered_json parts = nlohmann::ordered_json::array();
  for (const corvane::PackagePart& part : layout.frontParts)
    parts.push_back({{"name", part.name}, {"start", part.start}, {"end", part.end}});
  std::cout << nlohmann::ordered_json{{"size", layout.size}, {"frontParts", parts}}.dump(1) << "\n";
}

// Where the win32 build's programs are looked for: the folder of --win32-bin, or none at all.
struct Win32Build {
  bool wanted = true;
  std::filesystem::path folder;
};

corvane::Win32Programs FindPrograms(const Win32Build& build) {
  return build.wanted ? corvane::FindWin32Programs(build.folder) : corvane::Win32Programs{};
}

// Every doubt about the package, the manifest's own first.
std::vector<std::string> AllWarnings(std::vector<std::string> warnings, const Win32Build& build,
                                     const corvane::PackageSpec& spec) {
  auto add = [&warnings](std::vector<std::string> more) { warnings.insert(warnings.end(), more.begin(), more.end()); };
  add(corvane::DuplicateSourceWarnings(spec));
  add(corvane::UnknownPlaceholderWarnings(spec));
  if (build.wanted) add(corvane::MissingWin32ProgramWarnings(spec, build.folder));
  return warnings;
}

Win32Build DefaultWin32Build(const char* invokedAs) {
  std::error_code unknown;
  std::filesystem::path own = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown) own = std::filesystem::absolute(invokedAs);
  return {true, corvane::Win32BinBeside(own)};
}

struct Options {
  std::string manifest;
  std::string output;
  bool layout = false;
  bool strict = false;
  Win32Build win32;
};

int Pack(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::string> manifestWarnings;
  const corvane::PackageSpec spec = corvane::LoadManifest(options.manifest, FindPrograms(options.win32), &manifestWarnings);
  const std::vector<std::string> warnings = AllWarnings(std::move(manifestWarnings), options.win32, spec);
  auto tell = [&warnings](const char* kind) {
    for (const std::string& warning : warnings) std::cerr << "corvane-pack: " << kind << warning << "\n";
  };
  if (options.strict && !warnings.empty()) {
    tell("error: ");
    return Fail("no package written: --strict takes no warning");
  }
  corvane::PackProgress progress;
  const corvane::PackageLayout written = corvane::WritePackage(spec, options.output, progress.Callback());
  progress.Clear();
  tell("warning: ");  // once the package is there: a run that fails says only why
  if (options.layout) PrintLayout(written);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
  std::cerr << "corvane-pack: " << corvane::PackSummary(spec, written, seconds.count()) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  options.win32 = DefaultWin32Build(argv[0]);
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "--version") {
      std::cout << "corvane-pack " << CORVANE_VERSION << "\n";
      return 0;
    }
    if (argument == "-o" && i + 1 < argc) {
      options.output = argv[++i];
    } else if (argument == "--layout") {
      options.layout = true;
    } else if (argument == "--strict") {
      options.strict = true;
    } else if (argument == "--win32-bin" && i + 1 < argc) {
      const std::string folder = argv[++i];
      options.win32 = {folder != "none", folder};
    } else if (options.manifest.empty() && !argument.starts_with("-")) {
      options.manifest = argument;
    } else {
      return Fail("unexpected argument \"" + argument + "\" (see --help)");
    }
  }
  if (options.manifest.empty() || options.output.empty())
    return Fail("a manifest and -o PACKAGE are needed (see --help)");
  try {
    return Pack(options);
  } catch (const corvane::Exception& error) {
    return Fail(error.what());
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}
