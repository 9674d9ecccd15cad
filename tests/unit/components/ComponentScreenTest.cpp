// The component screen on a form of the main form's design: which components the tree lists with
// which check states, the toggles by the state image and by the keys, the description, the
// details of what each component installs, Back's undo and the space line.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "package/ComponentSelection.h"
#include "support/ComponentFolders.h"
#include "support/FreshMachine.h"
#include "tools/pack/MessageTable.h"
#include "wizard/ComponentScreen.h"

namespace corvane {
namespace {

using test::FileItem;
using test::ShortcutItem;
using test::WebShortcutItem;

// The screen is built once per test, while SetUp fills the sections only afterwards, so what it
// lists must be read through the fixture's own members and not from copies taken at construction.
// Tests change those members and then call Show or UpdateSpaceLabel to see the effect.
class ComponentScreenTest : public test::FreshMachine {
 protected:
  void SetUp() override {
    test::FreshMachine::SetUp();
    // The position in this list is the file index that FileItem and ShortcutItem refer to: 1 is
    // tool.exe, 3 is spell.dll, 6 is letter.tpl.
    sections.files = test::PackagedFileNames(
        {"Readme.txt", "tool.exe", "tool.chm", "spell.dll", "en.dic", "extra.dat", "letter.tpl"}, 1);
    // A round size for each file keeps the space sums easy to follow: Program's two files, Spell's
    // one and Dict's one make 4000 bytes.
    for (std::uint16_t index = 0; index < sections.files.Count(); ++index) sections.files.At(index).size = 1000;
    // Dependencies are positions in this list, so Spell's {0, 2} means Program and Dict. Inserting
    // a component above Dict would shift them and break the expected states.
    sections.components = test::Components({
        {.name = "Program", .selectable = false, .selected = true,
         .folders = {{"C:\\Demo", FileItem(1) + FileItem(2)}, {"C:\\Menu", ShortcutItem(1)}}},
        {.name = "Spell", .selected = true, .dependencies = {0, 2},
         .folders = {{"C:\\Demo", "", {{"Plugins", FileItem(3)}}}}},
        {.name = "Dict", .folders = {{"C:\\Demo\\Dict", FileItem(4)}}},
        {.name = "Extras", .folders = {{"C:\\Demo", FileItem(5)}}, .installedBefore = true},
        {.name = "Links", .folders = {{"C:\\Menu", ShortcutItem(1) + WebShortcutItem("Site")}}},
        {.name = "Empty", .selected = true, .folders = {{"C:\\Demo", "", {{"doc"}}}}},
        {.name = "Locked", .selectable = false, .folders = {{"C:\\Demo", FileItem(5)}}},
    });
    // Derives which components others need from the selected flags. Without it Dict would not
    // start out as required, because its own flag is off.
    UpdateRequiredComponents(sections.components);
    proceed.OnClick = [this] { ++proceedPresses; };
  }

  // Each listed component with its check state, from the top.
  std::string Listed() const {
    std::string listed;
    for (const auto& node : tree.Items())
      listed += (listed.empty() ? "" : ", ") + node->Text() + " " + std::to_string(node->StateIndex());
    return listed;
  }
  // The details below a node, indented by level, with their images.
  static void Describe(const forms::TTreeNode& node, std::string& text) {
    // A component's direct children are at level 1, so even the outermost folder starts with two
    // spaces. The pair in brackets is the normal image and the image while selected.
    text += std::string(2 * node.Level(), ' ') + node.Text() + " (" + std::to_string(node.ImageIndex()) + "/" +
            std::to_string(node.SelectedIndex()) + ")\n";
    for (const auto& child : node.Children()) Describe(*child, text);
  }
  std::string Details(const std::string& component) const {
    std::string text;
    for (const auto& child : tree.FindNode(component)->Children()) Describe(*child, text);
    return text;
  }

  // Clicks at half the row's height, either inside the state image or just inside the label. The
  // path must name a node that has a row at the moment, since both lookups are dereferenced
  // directly.
  void Press(const std::string& path, bool onStateImage) {
    const forms::TTreeView::TRowLayout row = *tree.RowOf(*tree.FindNode(path));
    const int x = onStateImage ? row.stateLeft + 8 : row.labelLeft + 1;
    tree.MousePressed(forms::mbLeft, 0, x, row.top + tree.ItemHeight() / 2);
  }
  // Selects the node, then presses the key in the tree; true when the key went no further.
  bool Key(const std::string& path, forms::TKey key) {
    // The key acts on the selected node, so the selection has to come first. This also switches
    // the description, as a user's choice would.
    tree.SetSelected(tree.FindNode(path));
    return tree.KeyPressed(key, 0);
  }
  // Reads the flag in the data and not the tree's image, which also shows requirements. An unknown
  // name adds a failure, so that a misspelt one cannot satisfy an EXPECT_FALSE unnoticed.
  bool Selected(const std::string& name) const {
    for (const TComponentData& component : sections.components)
      if (component.name == name) return component.selected;
    ADD_FAILURE() << name;
    return false;
  }

  forms::TForm form{"TFormSetup"};
  TSetupControls controls{form};
  forms::TTreeView& tree = controls.TreeComponents;
  forms::TButton& proceed = controls.BtnProceed;
  int proceedPresses = 0;
  TMessageTable messages{EncodeMessageTable(BuiltInMessages())};
  TPackageSections sections;
  bool removableDrivePath = false;
  // Without a value the callback below returns no disk facts, which stands for a target whose
  // drive is not known.
  std::optional<std::string> targetDrive = "C:";
  std::int64_t freeSpace = 100000;
  bool gradientEnabled = true;
  TWindowGradient gradient{form, gradientEnabled};
  // Has to stay the last member: members are initialised in the order of declaration, and this one
  // uses those above. The lambda looks at targetDrive and freeSpace at each call, so a test can
  // change them after construction.
  TComponentScreen screen{{controls, messages, sections, removableDrivePath, gradient, [this](std::uint64_t required) {
                             return targetDrive ? std::optional<TDiskSpaceFacts>({*targetDrive, required, freeSpace, '.'})
                                                : std::nullopt;
                           }}};
};

// The images seen here are 1 for off, 2 for on, 3 for off and locked, 4 for on and locked or
// required, and 5 for off but installed before. Plain leaves out what the user cannot select,
// Program and Locked, while Extended lists them too.
TEST_F(ComponentScreenTest, EachVariantListsItsComponentsWithTheirCheckStates) {
  const struct {
    TComponentVariant variant;
    bool removableDrivePath;
    const char* listed;
  } cases[] = {
      // Spell needs Dict; Extras was installed before; Empty has nothing to install.
      {TComponentVariant::Plain, false, "Spell 2, Dict 4, Extras 5, Links 1"},
      {TComponentVariant::Extended, false, "Program 4, Spell 2, Dict 4, Extras 5, Links 1, Locked 3"},
      // Shortcuts are not installed onto a removable drive.
      {TComponentVariant::Extended, true, "Program 4, Spell 2, Dict 4, Extras 5, Locked 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listed);
    // Set before Show, which decides what is listed. Links consists of shortcuts alone and
    // therefore drops out of the third case altogether.
    removableDrivePath = c.removableDrivePath;
    screen.Show(c.variant);
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(controls.CheckComponentsDetail.Visible(), c.variant == TComponentVariant::Extended);
    EXPECT_EQ(controls.CheckComponentsDetail.Color() != forms::clBtnFace, c.variant == TComponentVariant::Extended)
        << "tinted to its band";
    // Show itself selects the first row, so a description is there before the user touches
    // anything.
    EXPECT_EQ(tree.Selected(), tree.Items().front().get());
    EXPECT_EQ(controls.MemoComponent.Text(), tree.Items().front()->Text() + " description");
    EXPECT_TRUE(tree.Focused());
    screen.Hide();
  }
}

TEST_F(ComponentScreenTest, TheStateImageSpaceAndEnterToggleOnlyWhatTheUserMayChange) {
  screen.Show(TComponentVariant::Extended);
  // Turning Spell off also lifts its requirement on Dict. Dict then shows its own flag, which was
  // never set, and goes from 4 to 1.
  Press("Spell", true);
  EXPECT_EQ(tree.Selected()->Text(), "Spell") << "the state image chooses its row";
  EXPECT_EQ(controls.MemoComponent.Text(), "Spell description");
  EXPECT_EQ(Listed(), "Program 4, Spell 1, Dict 1, Extras 5, Links 1, Locked 3") << "Dict falls back to its own flag";
  Press("Extras", false);
  EXPECT_EQ(Listed(), "Program 4, Spell 1, Dict 1, Extras 5, Links 1, Locked 3") << "the label does not toggle";

  // The first toggle of a component installed before takes it from 5 straight to 2, not to 1.
  EXPECT_TRUE(Key("Extras", forms::vkSpace));
  // Turning Spell on again makes Dict required once more, so a single key changes two rows.
  EXPECT_TRUE(Key("Spell", forms::vkReturn));
  EXPECT_EQ(Listed(), "Program 4, Spell 2, Dict 4, Extras 2, Links 1, Locked 3");
  // Refused: required, and not selectable either way; the keys are still the tree's.
  Press("Dict", true);
  EXPECT_TRUE(Key("Dict", forms::vkSpace));
  Press("Program", true);
  EXPECT_TRUE(Key("Locked", forms::vkReturn));
  EXPECT_EQ(Listed(), "Program 4, Spell 2, Dict 4, Extras 2, Links 1, Locked 3");
  // A key that KeyPressed reports as consumed goes no further, which is what keeps Enter from
  // reaching the form's default button.
  EXPECT_EQ(proceedPresses, 0) << "Enter in the tree never presses the default button";
  EXPECT_FALSE(Key("Links", 'A')) << "other keys are left to the tree";

  EXPECT_TRUE(Selected("Spell"));
  EXPECT_FALSE(Selected("Dict")) << "required, never selected";
  EXPECT_TRUE(Selected("Extras"));
}

TEST_F(ComponentScreenTest, BackRestoresTheSelectionTheScreenOpenedWith) {
  screen.Show(TComponentVariant::Plain);
  const std::string openedWith = controls.LabelLicense.Caption();
  // Spell has to go first: as long as it is selected, Dict is required and a click on it is
  // refused.
  Press("Spell", true);
  Press("Dict", true);
  Press("Links", true);
  ASSERT_EQ(Listed(), "Spell 1, Dict 2, Extras 5, Links 2");
  // Spell's 1000 bytes have left the total while Dict's stay in it, so the line can no longer show
  // the opening amount.
  ASSERT_NE(controls.LabelLicense.Caption(), openedWith);
  // Undo runs before Hide, as for Back. The rows read below are still those of the hidden tree, so
  // the undo must bring both the images and the flags back.
  screen.UndoSelection();
  screen.Hide();
  EXPECT_EQ(Listed(), "Spell 2, Dict 4, Extras 5, Links 1");
  EXPECT_TRUE(Selected("Spell"));
  EXPECT_FALSE(Selected("Dict"));
  EXPECT_FALSE(Selected("Links"));
  screen.Show(TComponentVariant::Plain);
  EXPECT_EQ(controls.LabelLicense.Caption(), openedWith);
}

TEST_F(ComponentScreenTest, DetailsMergeFoldersOfOneNameDropEmptyOnesAndNameFilesByIndex) {
  // C:\Demo comes twice, and doc occurs in both, with file 6 in the first and file 2 in the
  // second. C:\Nothing holds only folders without content, so the whole branch must vanish, as
  // must the lone "empty".
  sections.components.push_back(std::move(test::Components({{.name = "Merged",
                                                   .folders = {{"C:\\Demo", FileItem(0), {{"doc", FileItem(6)}}},
                                                               {"C:\\Menu", WebShortcutItem("Site")},
                                                               {"C:\\Demo", "", {{"doc", FileItem(2)}, {"empty"}}},
                                                               {"C:\\Nothing", "", {{"deeper", "", {{"empty"}}}}}}}})
                                     .front()));
  screen.Show(TComponentVariant::Extended);
  forms::TCheckBox& details = controls.CheckComponentsDetail;
  EXPECT_TRUE(tree.Items().back()->Children().empty()) << "the details come with the first tick";
  details.SetChecked(true);
  // Subfolders come before the files of the same folder, so doc precedes Readme.txt. Within doc
  // the order is that of the definitions, not of the indexes: letter.tpl (6) comes before tool.chm
  // (2). Images are 1/2 for folders, 3 for files and 5 for web shortcuts.
  EXPECT_EQ(Details("Merged"),
            "  C:\\Demo (1/2)\n"
            "    doc (1/2)\n"
            "      letter.tpl (3/3)\n"
            "      tool.chm (3/3)\n"
            "    Readme.txt (3/3)\n"
            "  C:\\Menu (1/2)\n"
            "    Site (5/5)\n");
  // tool.exe appears twice from the same index 1, once as a file with image 3 and once as a
  // shortcut with image 4.
  EXPECT_EQ(Details("Program"), "  C:\\Demo (1/2)\n    tool.exe (3/3)\n    tool.chm (3/3)\n  C:\\Menu (1/2)\n    tool.exe (4/4)\n");
  EXPECT_TRUE(tree.ShowRoot());
  EXPECT_TRUE(tree.FindNode("Merged/C:\\Demo/doc")->Expanded());
  tree.SetSelected(tree.FindNode("Merged/C:\\Demo/doc/letter.tpl"));
  // A node among the details shows the description of the component it belongs to.
  EXPECT_EQ(controls.MemoComponent.Text(), "Merged description");
  EXPECT_TRUE(Key("Merged/C:\\Demo/doc", forms::vkSpace)) << "consumed on a folder";
  EXPECT_FALSE(Selected("Merged"));

  details.SetChecked(false);
  EXPECT_FALSE(tree.ShowRoot());
  EXPECT_FALSE(tree.FindNode("Merged")->Expanded());
  // The second tick must reuse the existing nodes; adding them again would list each entry twice.
  details.SetChecked(true);
  EXPECT_EQ(Details("Links"), "  C:\\Menu (1/2)\n    tool.exe (4/4)\n    Site (5/5)\n") << "built once";

  // Onto a removable drive a folder of shortcuts alone has nothing to show.
  screen.Hide();
  removableDrivePath = true;
  // Showing the screen again must discard the details built earlier, because Program's no longer
  // include C:\Menu.
  screen.Show(TComponentVariant::Extended);
  details.SetChecked(true);
  EXPECT_EQ(Details("Program"), "  C:\\Demo (1/2)\n    tool.exe (3/3)\n    tool.chm (3/3)\n");
}

// The percentage is rounded to the nearest whole number before it is compared with 90. 4000 of
// 4445 bytes is 89.99 percent, shown as 90 and not yet a warning; 4000 of 4395 is 91.01, shown as
// 91 and red. With no free space the figure is the largest 32-bit signed integer instead of a
// division by zero.
TEST_F(ComponentScreenTest, SpaceLineTurnsRedAndBoldAboveNinetyPercentAndEmptyWithoutADrive) {
  // Program, Spell and Dict: 4000 bytes.
  const struct {
    std::optional<std::string> drive;
    std::int64_t free;
    const char* caption;
    bool warning;
  } cases[] = {
      {"C:", 100000, "Space required: 3.91 kB, that is 4 percent of the free space", false},
      {"C:", 4445, "Space required: 3.91 kB, that is 90 percent of the free space", false},
      {"C:", 4395, "Space required: 3.91 kB, that is 91 percent of the free space", true},
      {"C:", 0, "Space required: 3.91 kB, that is 2147483647 percent of the free space", true},
      {std::nullopt, 0, "", false},
      {"C:", 100000, "Space required: 3.91 kB, that is 4 percent of the free space", false},
  };
  // The order of the cases matters: the label is reused, so those after the red ones also prove
  // that colour, weight and caption return to normal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    targetDrive = c.drive;
    freeSpace = c.free;
    // The required bytes are returned even when no drive is known and the caption stays empty.
    EXPECT_EQ(screen.UpdateSpaceLabel(), 4000u);
    const forms::TLabel& line = controls.LabelLicense;
    EXPECT_EQ(line.Caption(), c.caption);
    // A warning gives the label a font of its own; otherwise it follows the form's font again,
    // which is why the colour is compared with the form's.
    EXPECT_EQ(line.ParentFont(), !c.warning);
    EXPECT_EQ(line.Font().Color, c.warning ? forms::clRed : form.Font().Color);
    EXPECT_EQ((line.Font().Style & forms::fsBold) != 0, c.warning);
  }
}

}  // namespace
}  // namespace corvane
