// DecodeFolderContents over one component's folder tree and the file table it refers to (the
// input's layout is in FolderTreeInput.h), as the installation decodes each component.

#include <cstddef>
#include <cstdint>

#include "fuzz/FolderTreeInput.h"
#include "fuzz/Scratch.h"
#include "package/FolderContents.h"
#include "package/PackageErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvane;
  std::optional<fuzz::TFolderTreeInput> input =
      fuzz::DecodeFolderTreeInput({reinterpret_cast<const char*>(data), size});
  if (!input) return -1;  // not a tree: kept out of the corpus
  fuzz::UseScratchMachine(input->farEast);
  TFolderContentsLists lists;
  try {
    DecodeFolderContents(input->root, "", input->files, lists);
  } catch (const ECorruptPackage&) {
  }
  return 0;
}
