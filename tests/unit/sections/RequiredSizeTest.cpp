// The bytes the chosen components need, above 2 GiB as well.

#include "package/RequiredSize.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvane {
namespace {

// A file item is three bytes: the kind byte 0x80, then the index with its low byte first. Index 2
// gives 80 02 00.
std::string FileItem(std::uint16_t index) { return {'\x80', static_cast<char>(index & 0xFF), static_cast<char>(index >> 8)}; }

// A shortcut to file 1 named "Tool", which adds nothing.
const std::string kShortcutItem = std::string{'\x40', 1, 0} + "\x04Tool" + '\0' + '\0' + '\0' + "\xFF\xFF";

// Puts one piece of contents in a subfolder and the other in the root folder itself, so a sum that
// skips either level comes out too small.
TComponentData Component(bool selected, bool required, const std::string& subfolderContents,
                         const std::string& ownContents) {
  TComponentData component;
  component.selected = selected;
  component.required = required;
  auto subfolder = std::make_unique<TComponentFolder>();
  subfolder->contents = subfolderContents;
  component.rootFolder.subfolders.push_back({"C:\\Demo", std::move(subfolder)});
  component.rootFolder.contents = ownContents;
  return component;
}

TEST(SumRequiredSize, CountsEveryFileOfTheSelectedAndRequiredComponentsIn64Bits) {
  // 3 GiB no longer fits a signed 32-bit number, and twice that no longer fits an unsigned one.
  constexpr std::uint32_t kThreeGiB = 0xC0000000;
  TPackagedFile big;
  big.size = kThreeGiB;
  TPackagedFile small;
  small.size = 1000;
  const TPackagedFiles files({TPackagedFile{}, big, small}, 1);

  std::vector<TComponentData> components;
  components.push_back(Component(true, false, FileItem(1), FileItem(2) + kShortcutItem));
  components.push_back(Component(false, true, "", FileItem(1)));  // the big file a second time
  components.push_back(Component(false, false, FileItem(2), FileItem(1)));

  // The first component adds 3 GiB + 1000 and the required one another 3 GiB, although it is not
  // selected; the third is neither and adds nothing. A file listed by two components counts twice.
  EXPECT_EQ(SumRequiredSize(components, files), 2ULL * kThreeGiB + 1000);
  components[1].required = false;
  EXPECT_EQ(SumRequiredSize(components, files), std::uint64_t{kThreeGiB} + 1000);
}

}  // namespace
}  // namespace corvane
