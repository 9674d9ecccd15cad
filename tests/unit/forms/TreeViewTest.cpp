// The tree view headless: nodes, expansion, the layout that the hit test and the scripted user's
// clicks share, and the component tree's pictures.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/forms/TreeView.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::forms {
namespace {

// Builds a tree with two top nodes, Program and Help, and a folder with a file below Program, and
// gives it the handlers of a component screen. Mouse presses go through HitTest, keys through the
// selected node, and both end in Toggle, which changes the state image and notes the node's text.
// Some tests question the tree directly; the scripted ones run commands from the answers file
// against the shown form and read the result from toggles and from the screens log.
class TreeViewTest : public test::FreshMachine {
 protected:
  void SetUp() override {
    test::FreshMachine::SetUp();
    tree.SetBounds(7, 7, 498, 182);
    tree.SetImages(ComponentImages());
    tree.SetStateImages(CheckStateImages());
    tree.SetShowRoot(false);
    for (const char* name : {"Program", "Help"}) {
      TTreeNode& node = tree.AddChild(nullptr, name);
      node.SetImageIndex(0);
      // Both top nodes start in state 2, a painted picture; state 1 is the blank one that Toggle
      // switches to.
      node.SetStateIndex(2);
    }
    // The folder and its file get no state image, so the hit test finds their icon right after the
    // indent and the log shows -1 for them.
    TTreeNode& folder = tree.AddChild(Program(), "bin");
    folder.SetImageIndex(1);
    tree.AddChild(&folder, "tool.exe").SetImageIndex(3);
    // What the component screen does: a press on the state image toggles, Space and Enter too.
    tree.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) {
      // The handler uses the same layout as the script's click-state command, so a click aimed at
      // a state image has to be found there again.
      const TTreeHit hit = tree.HitTest(x, y);
      if (hit.where == htOnStateIcon) Toggle(*hit.node);
    };
    tree.OnKeyDown = [this](TKey& key, TShiftState) {
      // Other keys leave here unchanged and go on to their usual handling.
      if (key != vkSpace && key != vkReturn) return;
      // Only nodes without a parent can be toggled, since the ones below have no state image.
      if (tree.Selected() && !tree.Selected()->Parent()) Toggle(*tree.Selected());
      // A key of 0 counts as consumed. Without this, Enter would go on to the default button and
      // "proceed" would turn up in toggles.
      key = 0;
    };
    proceed.SetDefault(true);
    proceed.OnClick = [this] { toggles.push_back("proceed"); };
    Application().SetMainForm(&form);
  }
  void TearDown() override { Application().SetMainForm(nullptr); }

  TTreeNode* Program() const { return tree.Items()[0].get(); }
  void Toggle(TTreeNode& node) {
    // Any state other than 2 becomes 2, so two toggles bring a node back to where it started.
    node.SetStateIndex(node.StateIndex() == 2 ? 1 : 2);
    toggles.push_back(node.Text());
  }
  void RunWith(const std::string& answers) {
    WriteText(InMachine("answers"), answers);
    form.Show();
    Application().Run();
  }

  // Members are initialised in the order they are declared, so the form has to come before the
  // tree and the button that it adds.
  TForm form{"TFormTree"};
  TTreeView& tree = form.Add<TTreeView>("TreeComponents");
  TButton& proceed = form.Add<TButton>("BtnProceed");
  std::vector<std::string> toggles;
};

TEST_F(TreeViewTest, HitTestFindsTheStateImageOfEachShownRow) {
  // Heights are taken from the tree and not written as numbers: row / 2 is the middle of the first
  // row, row + 2 lies just inside the second, and 2 * row + 2 is below the last one while Program
  // is collapsed.
  const int row = tree.ItemHeight();
  struct Case {
    int x, y;
    const char* node;
    THitTest where;
  } cases[] = {
      {8, row / 2, "Program", htOnStateIcon}, {20, row / 2, "Program", htOnIcon}, {40, row / 2, "Program", htOnLabel},
      {400, row / 2, "Program", htOnRight},   {8, row + 2, "Help", htOnStateIcon}, {8, 2 * row + 2, nullptr, htNowhere},
  };
  for (const Case& c : cases) {
    const TTreeHit hit = tree.HitTest(c.x, c.y);
    // A missing node is compared as an empty text, so the case below the rows needs no branch of
    // its own.
    EXPECT_EQ(hit.node ? hit.node->Text() : "", c.node ? c.node : "") << c.x << "," << c.y;
    EXPECT_EQ(hit.where, c.where) << c.x << "," << c.y;
  }

  // Expanded with root lines, the folder's row comes second and is indented two levels.
  tree.SetShowRoot(true);
  Program()->Expand(false);
  EXPECT_EQ(tree.HitTest(8, row + 2).where, htOnIndent);
  // Two levels of 19 pixels end at 38, so 43 is 5 pixels into what follows, which is the icon. At
  // x = 8 the same row is still indent.
  EXPECT_EQ(tree.HitTest(2 * 19 + 5, row + 2).where, htOnIcon) << "no state image on the folder";
  // The folder took the second row and is itself collapsed, so Help moves down to the third.
  EXPECT_EQ(tree.HitTest(8, 2 * row + 2).node, tree.Items()[1].get());
  EXPECT_EQ(tree.FindNode("Program/bin/tool.exe")->Text(), "tool.exe");
  EXPECT_EQ(tree.FindNode("Program/lib"), nullptr);
}

TEST_F(TreeViewTest, ExpandingFollowsTheChildrenAndDeletingMovesTheSelection) {
  tree.FullExpand();
  EXPECT_TRUE(Program()->Expanded());
  EXPECT_FALSE(tree.Items()[1]->Expanded()) << "a node without children stays collapsed";
  std::vector<TTreeNode*> changes;
  tree.OnChange = [&changes](TTreeNode* node) { changes.push_back(node); };
  TTreeNode* tool = tree.FindNode("Program/bin/tool.exe");
  tree.SetSelected(tool);
  // Deleting the folder takes the selected file with it, so the selection becomes null and
  // OnChange runs once more, with null. From here on tool is only an address to compare and must
  // not be dereferenced.
  tool->Parent()->Delete();
  EXPECT_EQ(tree.Selected(), nullptr);
  EXPECT_EQ(changes, (std::vector<TTreeNode*>{tool, nullptr}));
  EXPECT_FALSE(Program()->Expanded()) << "its last child gone";
  tree.Clear();
  EXPECT_TRUE(tree.Items().empty());
}

TEST_F(TreeViewTest, TheScriptedUserClicksStateImagesAndKeysReachTheHandler) {
  // Help goes from 2 to 1, the selection toggles nothing, Space takes Program to 1 and Enter takes
  // it back to 2, and the last click returns Help to 2.
  RunWith("click-state TreeComponents Help\nselect TreeComponents Program\nkey TreeComponents space\n"
          "key TreeComponents enter\nclick-state TreeComponents Help\n");
  EXPECT_EQ(toggles, (std::vector<std::string>{"Help", "Program", "Program", "Help"})) << "Enter consumed";
  std::vector<nlohmann::json> screens;
  std::ifstream log(platform::host::MachineFolder() + "/screens.log");
  for (std::string line; std::getline(log, line);) screens.push_back(nlohmann::json::parse(line));
  // Five commands and the screen before the first of them make six.
  ASSERT_EQ(screens.size(), 6u);
  const nlohmann::json& first = screens[0]["controls"][0];
  EXPECT_EQ(first["kind"], "tree");
  // The children are listed although Program is collapsed: the log holds every node the tree has,
  // shown or not.
  EXPECT_EQ(first["nodes"][0], (nlohmann::json{{"text", "Program"}, {"image", 0}, {"stateImage", 2}, {"expanded", false},
                                             {"children", {{{"text", "bin"}, {"image", 1}, {"stateImage", -1},
                                                            {"expanded", false},
                                                            {"children", {{{"text", "tool.exe"}, {"image", 3},
                                                                           {"stateImage", -1}, {"expanded", false},
                                                                           {"children", nlohmann::json::array()}}}}}}}}));
  EXPECT_EQ(screens[1]["controls"][0]["nodes"][1]["stateImage"], 1);
}

using TreeViewDeathTest = TreeViewTest;

TEST_F(TreeViewDeathTest, NodesThatDoNotShowCannotBeClicked) {
  // The folder exists but lies under a collapsed node, while Docs does not exist at all; the
  // pattern below accepts the message for either case.
  for (const char* line : {"select TreeComponents Program/bin", "select TreeComponents Docs",
                           "click-state TreeComponents Program/bin"}) {
    SCOPED_TRACE(line);
    EXPECT_EXIT(RunWith(std::string(line) + "\n"), ::testing::ExitedWithCode(1), "collapsed|no node");
  }
}

TEST(StockImages, TwelvePicturesOfSixteenPixels) {
  // Two lists of six make the twelve, and 16 by 16 pixels make 256.
  for (const auto& list : {ComponentImages(), CheckStateImages()}) {
    ASSERT_EQ(list->Count(), 6);
    for (const auto& picture : list->Pictures()) {
      EXPECT_EQ(picture->Width(), 16);
      EXPECT_EQ(picture->Pixels().size(), 256u);
    }
  }
  const auto checks = CheckStateImages();
  const auto& states = checks->Pictures();
  // Counts the pixels that differ from the transparent colour, so 0 means that nothing of the
  // picture would be seen.
  auto painted = [](const TPicture& picture) {
    return std::count_if(picture.Pixels().begin(), picture.Pixels().end(),
                         [](TColor pixel) { return pixel != TPicture::kTransparentColor; });
  };
  EXPECT_EQ(painted(*states[0]), 0) << "the unused state";
  EXPECT_EQ(painted(*states[1]), 0) << "a blank: selectable, not selected";
  for (int index : {2, 3, 4, 5}) EXPECT_GT(painted(*states[index]), 10) << index;
  EXPECT_NE(states[3]->Pixels(), states[4]->Pixels()) << "the grey tick differs from the empty box";
}

}  // namespace
}  // namespace corvane::forms
