// The support DLL's system folder list, looked up by placeholder expansion: the input is the list,
// and its own text is expanded with it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Folders.h"
#include "fuzz/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvane;
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::UseScratchMachine();
  fuzz::TRunFolders folders;
  folders.systemFolderList = TSystemFolderList(text);
  (void)folders.systemFolderList.Find("%FONTS%");
  (void)folders.Expander().ExpandLeadingPlaceholder(text);
  (void)folders.Expander().ExpandPlaceholders(text);
  return 0;
}
