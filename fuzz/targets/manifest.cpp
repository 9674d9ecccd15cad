// The corvane-pack manifest reader. The input is the manifest, in a folder that also holds a few
// source files for it to name: a.txt, b.dll, c.exe, icon.ico and messages.txt (the built-in
// message table).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/Scratch.h"
#include "platform/Errors.h"
#include "tools/pack/EmbeddedData.h"
#include "tools/pack/Manifest.h"

namespace {

std::filesystem::path ManifestFolderWithSources() {
  using corvane::fuzz::WriteScratchFile;
  WriteScratchFile("manifest/a.txt", "a text\r\n");
  WriteScratchFile("manifest/b.dll", "MZ library");
  WriteScratchFile("manifest/c.exe", "MZ program");
  WriteScratchFile("manifest/icon.ico", std::string("\0\0\1\0", 4));
  WriteScratchFile("manifest/messages.txt", corvane::BuiltInMessageText());
  return corvane::fuzz::ScratchFolder() + "/manifest";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvane;
  static const std::filesystem::path folder = ManifestFolderWithSources();
  fuzz::WriteScratchFile("manifest/manifest.json", {reinterpret_cast<const char*>(data), size});
  try {
    (void)LoadManifest(folder / "manifest.json");
  } catch (const Exception&) {
  }
  return 0;
}
