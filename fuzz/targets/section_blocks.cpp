// The decoders of the sections' inflated blocks: a component record, the packaged file names and
// the file types. In the package these blocks are compressed, so mutations of a whole image rarely
// reach them; here they get the bytes directly (the input's layout is in SectionBlockInput.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/Scratch.h"
#include "fuzz/SectionBlockInput.h"
#include "package/PackageErrors.h"
#include "package/SectionBlocks.h"

namespace {

using namespace corvane;
using namespace corvane::fuzz;

const std::vector<std::string> kSupportFileNames = {"Readme.txt", "Licence.txt", "Support.dll"};

void Decode(TBlockKind kind, std::uint8_t parameter, const std::string& block) {
  switch (kind) {
    case bkComponent:
      (void)DecodeComponent(block, 0, parameter);
      break;
    case bkPackagedFileNames: {
      const auto supportFiles = static_cast<std::ptrdiff_t>(parameter % (kSupportFileNames.size() + 1));
      (void)DecodePackagedFileNames(block, {kSupportFileNames.begin(), kSupportFileNames.begin() + supportFiles});
      break;
    }
    default:
      (void)DecodeFileTypes(block, parameter);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t kindByte = size >= 2 ? data[0] & ~kFarEastBlock : bkKinds;
  if (kindByte >= bkKinds) return -1;  // no block kind: kept out of the corpus
  const auto kind = static_cast<TBlockKind>(kindByte);
  if (kind == bkComponent && data[1] == 0) return -1;  // a record always has its section's count
  UseScratchMachine((data[0] & kFarEastBlock) != 0);
  try {
    Decode(kind, data[1], std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
  } catch (const ECorruptPackage&) {
  }
  return 0;
}
