// What the component tree shows and allows for each component, and the dependency closure that
// makes needed components required.

#include <gtest/gtest.h>

#include "package/ComponentSelection.h"
#include "support/ComponentFolders.h"
#include "wizard/ComponentRules.h"

namespace corvane {
namespace {

using test::Components;
using test::FileItem;
using test::ShortcutItem;
using test::WebShortcutItem;

// Required wins over everything else, even over installedBefore. Next, a selectable component is
// ticked when selected, crossed when it was only installed before, and blank otherwise. One that
// is not selectable shows a grey tick or a grey box by its selection alone. The user may toggle
// just the rows that are selectable and not required.
TEST(CheckState, EachRowOfTheFlagsPicksItsPictureRequiredFirst) {
  const struct {
    bool required, selectable, selected, installedBefore;
    TCheckState state;
    bool userMayToggle;
  } cases[] = {
      {true, true, false, false, csGreyTick, false},  {true, false, false, false, csGreyTick, false},
      {true, true, false, true, csGreyTick, false},   {false, true, true, false, csTicked, true},
      {false, true, true, true, csTicked, true},      {false, true, false, true, csCrossed, true},
      {false, true, false, false, csBlank, true},     {false, false, true, false, csGreyTick, false},
      {false, false, false, true, csGreyBox, false},  {false, false, false, false, csGreyBox, false},
  };
  for (const auto& c : cases) {
    // The rows have no names, so the trace spells out the flags of the one that fails.
    SCOPED_TRACE(testing::Message() << "required " << c.required << ", selectable " << c.selectable << ", selected "
                                    << c.selected << ", installed before " << c.installedBefore);
    TComponentData component;
    component.required = c.required;
    component.selectable = c.selectable;
    component.selected = c.selected;
    component.installedBefore = c.installedBefore;
    EXPECT_EQ(CheckStateOf(component), c.state);
    EXPECT_EQ(UserMayToggle(component), c.userMayToggle);
  }
}

// Folders alone do not count, however deeply nested. Shortcuts and web shortcuts count for a
// normal installation but not for a removable drive. The last component has its file two levels
// below C:\\Demo, so the search has to descend through folders that hold no item themselves.
TEST(SomethingToInstall, AnyItemCountsButOntoARemovableDriveOnlyFiles) {
  const TPackagedFiles files = test::PackagedFileNames({"tool.exe"});
  const std::vector<TComponentData> components = Components({
      {.name = "nothing"},
      {.name = "empty folders", .folders = {{"C:\\Demo", "", {{"doc", "", {}}}}}},
      {.name = "a shortcut", .folders = {{"C:\\Menu", ShortcutItem(0), {}}}},
      {.name = "a web shortcut", .folders = {{"C:\\Menu", WebShortcutItem("Site"), {}}}},
      {.name = "a file deep down", .folders = {{"C:\\Menu", ShortcutItem(0), {}},
                                              {"C:\\Demo", "", {{"bin", "", {{"x86", FileItem(0), {}}}}}}}},
  });
  // Matched to the components by position, so a component added above needs its row at the same
  // place here.
  const struct {
    bool normal, removable;
  } expected[] = {{false, false}, {false, false}, {true, false}, {true, false}, {true, true}};
  for (std::size_t i = 0; i < components.size(); ++i) {
    SCOPED_TRACE(components[i].name);
    EXPECT_EQ(HasSomethingToInstall(components[i], files, false), expected[i].normal);
    EXPECT_EQ(HasSomethingToInstall(components[i], files, true), expected[i].removable);
  }
}

// "S" selected, "R" required, "-" neither, one letter per component.
std::string Flags(const std::vector<TComponentData>& components) {
  // A selected and required A followed by a required B gives "SR R". The list must not be empty,
  // since pop_back removes the space after the last entry.
  std::string flags;
  for (const TComponentData& component : components)
    flags += component.required ? (component.selected ? "SR " : "R ") : (component.selected ? "S " : "- ");
  flags.pop_back();
  return flags;
}

// Dependencies are positions in the same list, so {1} means B. A component passes the need on when
// it is selected or required; in "chain not selected" A is neither, so nothing is marked. In the
// cycle, A makes B required and B in turn makes A required, after which nothing changes and the
// passes end. B in the unselectable case stays a plain S because no component depends on it.
TEST(UpdateRequiredComponents, DependenciesBecomeRequiredUntilNothingChangesAndNeverSelected) {
  struct {
    const char* what;
    std::vector<TComponentData> components;
    const char* flags;
  } cases[] = {
      // A needs B needs C: one pass from the last component reaches B only; the next reaches C.
      {"chain", Components({{.name = "A", .selected = true, .dependencies = {1}}, {.name = "B", .dependencies = {2}},
                            {.name = "C"}}),
       "S R R"},
      {"chain not selected", Components({{.name = "A", .dependencies = {1}}, {.name = "B", .dependencies = {2}},
                                         {.name = "C"}}),
       "- - -"},
      // A required component needs what it depends on as well, its own selection aside.
      {"required by an unselectable one",
       Components({{.name = "A", .dependencies = {2}},
                   {.name = "B", .selectable = false, .selected = true, .dependencies = {0}}, {.name = "C"}}),
       "R S R"},
      {"cycle", Components({{.name = "A", .selected = true, .dependencies = {1}}, {.name = "B", .dependencies = {0}}}),
       "SR R"},
      {"shared need", Components({{.name = "A", .selected = true, .dependencies = {2}},
                                  {.name = "B", .selected = true, .dependencies = {2}}, {.name = "C"}}),
       "S S R"},
  };
  // The loop variable is not const because the update changes the components in place.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    UpdateRequiredComponents(c.components);
    EXPECT_EQ(Flags(c.components), c.flags);
  }
}

// The three calls work on one list, so flags left by an earlier call must not survive. B is first
// required by A, then by C alone once A is deselected, and loses the mark when C goes too. Having
// never been selected, it ends as "-".
TEST(UpdateRequiredComponents, ADeselectedDependentLeavesTheNeededOneToItsOwnSelection) {
  std::vector<TComponentData> components =
      Components({{.name = "A", .selected = true, .dependencies = {1}}, {.name = "B"}, {.name = "C", .selected = true}});
  UpdateRequiredComponents(components);
  ASSERT_EQ(Flags(components), "S R S");
  components[0].selected = false;
  components[2].dependencies = {1};
  UpdateRequiredComponents(components);
  EXPECT_EQ(Flags(components), "- R S") << "still needed by C";
  components[2].selected = false;
  UpdateRequiredComponents(components);
  EXPECT_EQ(Flags(components), "- - -");
}

}  // namespace
}  // namespace corvane
