// The support DLL's install-folders text, added to the package's special folders and expanded
// as the startup does it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "folders/InstallFolders.h"
#include "fuzz/Folders.h"
#include "fuzz/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvane;
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::UseScratchMachine();
  fuzz::TRunFolders folders;
  AddInstallFolders(folders.special, text);
  ExpandSpecialFolders(folders.special, folders.Expander());
  (void)folders.Expander().ExpandPlaceholders(text);
  return 0;
}
