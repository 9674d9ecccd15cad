// corvane-pack: writes a setup package from a JSON manifest.

#include <cstring>
#include <iostream>
#include <string>

#include "platform/Errors.h"
#include "tools/pack/Manifest.h"
#include "tools/pack/PackageWriter.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvane-pack MANIFEST.json -o PACKAGE\n"
    "Writes the setup package described by MANIFEST.json (see docs/manifest.md) to PACKAGE;\n"
    "a manifest with a volume size also writes PACKAGE's volumes (.002, .003, ...).\n";

int Fail(const std::string& what) {
  std::cerr << "corvane-pack: " << what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string manifest;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (manifest.empty() && !argument.starts_with("-")) {
      manifest = argument;
    } else {
      return Fail("unexpected argument \"" + argument + "\" (see --help)");
    }
  }
  if (manifest.empty() || output.empty()) return Fail("a manifest and -o PACKAGE are needed (see --help)");
  try {
    corvane::WritePackage(corvane::LoadManifest(manifest), output);
  } catch (const corvane::Exception& error) {
    return Fail(error.what());
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return 0;
}
