/*
 * Builds component records byte by byte and checks what ReadComponents and ReadPackageSections
 * make of them. The first test reads a single section and then looks for the sentinel byte behind
 * it, which proves where the reader stopped. The second swaps parts of MinimalSections and reads
 * the joined bytes, so the components and folders parts must agree on the number of components.
 */
#include <gtest/gtest.h>

#include "support/FixturePackage.h"
#include "SectionBytes.h"
#include "SectionParts.h"
#include "package/Sections.h"

namespace corvane::test {
namespace {

TEST(ReadComponents, DecodesEachRecordAndStopsAfterTheLastBlock) {
  // A count byte comes first, then one block per record: flags, name, a dependency count with that
  // many component indices, and the description in whatever bytes are left. 0xFE has bit 0 clear
  // and bit 1 set, so Help is selectable but not selected.
  FixturePackage package(U8(3) + Block(U8(0x01) + Counted("Program") + U8(0) + "The program itself") +
                         Block(U8(0xFE) + Counted("Help") + U8(2) + U8(0) + U8(2)) +
                         Block(U8(0x03) + Counted("") + U8(1) + U8(1)) + U8(kSentinel));
  std::vector<TComponentData> components = ReadComponents(package.Stream());

  ASSERT_EQ(components.size(), 3u);
  EXPECT_TRUE(components[0].selected);
  EXPECT_FALSE(components[0].selectable);
  EXPECT_EQ(components[0].name, "Program");
  EXPECT_TRUE(components[0].dependencies.empty());
  EXPECT_EQ(components[0].description, "The program itself");
  // Bits beyond the two flags are not read.
  EXPECT_FALSE(components[1].selected);
  EXPECT_TRUE(components[1].selectable);
  EXPECT_EQ(components[1].dependencies, (std::vector<std::uint8_t>{0, 2}));
  EXPECT_EQ(components[1].description, "");
  EXPECT_EQ(components[2].name, "");
  EXPECT_EQ(components[2].dependencies, (std::vector<std::uint8_t>{1}));
  // The record carries none of these, so even the extra bits of 0xFE leave them unset.
  for (const TComponentData& component : components) {
    EXPECT_FALSE(component.required);
    EXPECT_FALSE(component.installedBefore);
    EXPECT_TRUE(component.rootFolder.subfolders.empty());
  }
  EXPECT_EQ(package.Stream().ReadByte(), kSentinel);
}

TEST(ReadPackageSections, AnySelectableComponentAndComponentCounts) {
  struct Case {
    const char* name;
    std::string components;
    std::string folders;
    std::size_t count;
    bool anySelectable;
  };
  const std::string fixed = Block(U8(0x01) + Counted("Fixed") + U8(0));
  const std::string optional = Block(U8(0x02) + Counted("Optional") + U8(0));
  // Each component has its own folder tree, and 255 closes an empty one, so two components need
  // two such bytes.
  const Case cases[] = {
      {"no components read no folder levels", U8(0), "", 0, false},
      {"none selectable", U8(1) + fixed, U8(255), 1, false},
      {"one of two selectable", U8(2) + fixed + optional, U8(255) + U8(255), 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SectionParts parts = MinimalSections();
    parts.components = c.components;
    parts.folders = c.folders;
    parts.updateRule = U8(0) + U16(43000);
    const TPackageSections sections = ReadSectionBytes(parts.Joined());
    EXPECT_EQ(sections.components.size(), c.count);
    EXPECT_EQ(sections.anySelectableComponent, c.anySelectable);
    EXPECT_EQ(sections.updateRule.minimumDate, 43000);  // every section after the folders was found
  }
}

}  // namespace
}  // namespace corvane::test
