// The registry script walk over an inflated script, texts expanded as the installation expands
// them, into a sink that only counts.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/CountingScriptSink.h"
#include "fuzz/Folders.h"
#include "fuzz/Scratch.h"
#include "package/PackageErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvane;
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  fuzz::UseScratchMachine();
  static const fuzz::TRunFolders folders;
  fuzz::TCountingScriptSink sink(script.size());
  try {
    RunRegistryScript(script, sink,
                      [](const std::string& text) { return folders.Expander().ExpandPlaceholders(text); });
  } catch (const ECorruptPackage&) {
  }
  return 0;
}
