// corvane-pack: writes a setup package from a JSON manifest.

#include <cstring>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "tools/pack/Manifest.h"
#include "tools/pack/PackageWriter.h"
#include "tools/pack/PlaceholderWarnings.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvane-pack MANIFEST.json -o PACKAGE [--layout]\n"
    "Writes the setup package described by MANIFEST.json (see docs/manifest.md) to PACKAGE;\n"
    "a manifest with a volume size also writes PACKAGE's volumes (.002, .003, ...).\n"
    "--layout prints where the header, the support files and each section lie, as JSON.\n";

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

}  // namespace

int main(int argc, char** argv) {
  std::string manifest;
  std::string output;
  bool layout = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (argument == "--layout") {
      layout = true;
    } else if (manifest.empty() && !argument.starts_with("-")) {
      manifest = argument;
    } else {
      return Fail("unexpected argument \"" + argument + "\" (see --help)");
    }
  }
  if (manifest.empty() || output.empty()) return Fail("a manifest and -o PACKAGE are needed (see --help)");
  try {
    const corvane::PackageSpec spec = corvane::LoadManifest(manifest);
    const corvane::PackageLayout written = corvane::WritePackage(spec, output);
    for (const std::string& warning : corvane::UnknownPlaceholderWarnings(spec))
      std::cerr << "corvane-pack: warning: " << warning << "\n";
    if (layout) PrintLayout(written);
  } catch (const corvane::Exception& error) {
    return Fail(error.what());
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return 0;
}
