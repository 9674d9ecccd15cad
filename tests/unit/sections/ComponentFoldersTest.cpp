/*
 * Feeds hand-built folder trees to ReadComponentFolders and checks the names, flags and raw
 * contents it stores in the components. One byte string holds the trees of three components, and
 * ReadTrees reads it with whichever expander a test passes in, or with none. The last test then
 * runs RecomputeRootDestinations on trees already read, which relies on the source names that
 * reading kept.
 */
#include <gtest/gtest.h>

#include "support/FixturePackage.h"
#include "SectionBytes.h"
#include "SectionParts.h"
#include "package/Sections.h"

namespace corvane::test {
namespace {

// Both bytes close a folder. After 254 a block with the folder's contents follows; after 255 there
// is none.
constexpr std::uint8_t kEndWithContents = 254;
constexpr std::uint8_t kEnd = 255;

// Compared byte for byte below, since this reader hands contents on without decoding them.
const std::string kFileItem = U8(0x80) + U16(1);

// Component 0: %APPFOLDER% holding Data (with contents) and Docs, then %COMMONFILES%\Shared holding
// Bin. Component 1: the single byte 255. Component 2: contents of the root itself, no folders.
const std::string kThreeTrees = Counted("%APPFOLDER%") + Counted("Data") + U8(kEndWithContents) + Block(kFileItem) +
                                Counted("Docs") + U8(kEnd) + U8(kEnd) + Counted("%COMMONFILES%\\Shared") +
                                Counted("Bin") + U8(kEnd) + U8(kEnd) + U8(kEnd) + U8(kEnd) + U8(kEndWithContents) +
                                Block(kFileItem);

std::vector<TComponentData> ReadTrees(const TLeadingPlaceholderExpander& expand) {
  FixturePackage package(kThreeTrees + U8(kSentinel));
  // The caller supplies the number of components; the trees themselves do not state it, so this
  // must match the three in kThreeTrees.
  std::vector<TComponentData> components(3);
  const TPackagedFiles files({TPackagedFile{}, TPackagedFile{}}, 1);
  ReadComponentFolders(package.Stream(), components, files, expand);
  // The sentinel must be the next byte, which shows that the reader took the trees and nothing
  // more.
  EXPECT_EQ(package.Stream().ReadByte(), kSentinel);
  return components;
}

const TComponentFolder& Sub(const TComponentFolder& folder, std::size_t index) {
  return *folder.subfolders.at(index).object;
}

TEST(ReadComponentFolders, ExpandsFirstLevelNamesAndPassesTheirFlagDown) {
  std::vector<std::string> expanded;
  const std::vector<TComponentData> components = ReadTrees([&](const std::string& name) {
    expanded.push_back(name);
    return ExpandTestPlaceholder(name);
  });
  // Exactly two calls: Data, Docs and Bin lie deeper and are not expanded.
  EXPECT_EQ(expanded, (std::vector<std::string>{"%APPFOLDER%", "%COMMONFILES%\\Shared"}));

  const TComponentFolder& root = components[0].rootFolder;
  ASSERT_EQ(root.subfolders.size(), 2u);
  EXPECT_EQ(root.subfolders[0].text, "C:\\Program Files\\App");
  EXPECT_EQ(root.subfolders[1].text, "C:\\Program Files\\Common Files\\Shared");
  const TComponentFolder& app = Sub(root, 0);
  const TComponentFolder& shared = Sub(root, 1);
  EXPECT_EQ(app.sourceName, "%APPFOLDER%");
  EXPECT_FALSE(app.shared);
  EXPECT_EQ(shared.sourceName, "%COMMONFILES%\\Shared");
  EXPECT_TRUE(shared.shared);
  ASSERT_EQ(app.subfolders.size(), 2u);
  EXPECT_EQ(app.subfolders[0].text, "Data");
  EXPECT_EQ(Sub(app, 0).contents, kFileItem);
  EXPECT_EQ(app.subfolders[1].text, "Docs");
  EXPECT_EQ(Sub(app, 1).contents, "");
  // Bin was never passed to the expander; it takes the flag from its parent.
  EXPECT_TRUE(Sub(shared, 0).shared);
  EXPECT_EQ(root.contents, "");

  EXPECT_TRUE(components[1].rootFolder.subfolders.empty());
  EXPECT_EQ(components[1].rootFolder.contents, "");
  EXPECT_TRUE(components[2].rootFolder.subfolders.empty());
  EXPECT_EQ(components[2].rootFolder.contents, kFileItem);
}

TEST(ReadComponentFolders, WithoutAnExpanderListsSourceNames) {
  const std::vector<TComponentData> components = ReadTrees(nullptr);
  const TComponentFolder& root = components[0].rootFolder;
  EXPECT_EQ(root.subfolders[1].text, "%COMMONFILES%\\Shared");
  // The flag comes from the expander, so without one even the common-files folder and its child
  // stay unshared.
  EXPECT_FALSE(Sub(root, 1).shared);
  EXPECT_FALSE(Sub(Sub(root, 1), 0).shared);
}

TEST(RecomputeRootDestinations, ExpandsTheSourceNamesAgain) {
  std::vector<TComponentData> components = ReadTrees(ExpandTestPlaceholder);
  RecomputeRootDestinations(components, [](const std::string& name) {
    return TLeadingExpansion{"D:\\" + name, false};
  });
  const TComponentFolder& root = components[0].rootFolder;
  // Built from the kept source name; starting from the earlier destination would give
  // D:\C:\Program Files\App.
  EXPECT_EQ(root.subfolders[0].text, "D:\\%APPFOLDER%");
  EXPECT_EQ(root.subfolders[1].text, "D:\\%COMMONFILES%\\Shared");
  EXPECT_EQ(Sub(root, 0).subfolders[0].text, "Data");
  EXPECT_TRUE(Sub(root, 1).shared);  // flags stay as read
}

}  // namespace
}  // namespace corvane::test
