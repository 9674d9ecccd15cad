// The folder tree headless: the desktop, the machine's drives and their folders read as nodes
// open, a path's folder selected with its ancestors opened, and the scripted user's selection by
// the texts shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/forms/ShellFolderTree.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::forms {
namespace {

// Sets up a small folder layout on the machine's C: drive, puts a folder tree on a form and checks
// what the tree reads, selects and reports. Most tests call the tree directly through FindNode,
// Expand and SelectPath. The last one writes an answers file, shows the form and lets
// Application().Run() play the script, then compares the recorded events and the screens log.
// Folders are read from the disk only when a node opens, so a test may still add some before that.
class ShellFolderTreeTest : public test::FreshMachine {
 protected:
  void SetUp() override {
    test::FreshMachine::SetUp();
    for (const char* folder : {"drive_c/Program Files/Corvane/Bin", "drive_c/data", "drive_c/Apps/empty"})
      std::filesystem::create_directories(InMachine(folder));
    tree = &form.Add<TShellFolderTree>("DirTree");
    tree->SetBounds(7, 35, 365, 197);
    Application().SetMainForm(&form);
  }
  // The form is a member of the fixture and is destroyed after TearDown, so the application has to
  // let go of it here.
  void TearDown() override { Application().SetMainForm(nullptr); }

  // FindNode takes the shown texts joined by slashes, so Drive('C') looks for "Desktop/C:"; the
  // caller checks the result for null.
  TTreeNode* Drive(char letter) const { return tree->FindNode(std::string("Desktop/") + letter + ":"); }
  void RunWith(const std::string& answers) {
    // The script must be on the machine before Run starts, because the run takes its commands from
    // it.
    WriteText(InMachine("answers"), answers);
    form.Show();
    Application().Run();
  }

  TForm form{"FormDirSel"};
  TShellFolderTree* tree = nullptr;
};

TEST_F(ShellFolderTreeTest, DrivesShowBelowTheDesktopAndFoldersAreReadWhenANodeOpens) {
  ASSERT_EQ(tree->Items().size(), 1u);
  EXPECT_TRUE(tree->Items()[0]->Expanded()) << "the desktop shows its drives from the start";
  TTreeNode* c = Drive('C');
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->Children().empty()) << "nothing read before the drive opens";
  // The drive offers its button although it has no child nodes yet; otherwise a user could never
  // open it and trigger the reading.
  EXPECT_TRUE(tree->Expandable(*c));
  // A folder made before the first opening shows: the listing is taken then.
  std::filesystem::create_directories(InMachine("drive_c/Later"));
  c->Expand(false);
  std::vector<std::string> names;
  // Comparing by character codes would put "data" last, after "Windows". Windows, Users and
  // ProgramData come with the fresh machine, not from SetUp.
  for (const auto& child : c->Children()) names.push_back(child->Text());
  EXPECT_EQ(names, (std::vector<std::string>{"Apps", "data", "Later", "Program Files", "ProgramData", "Users", "Windows"}))
      << "sorted without regard to case, each name in its own case";
  TTreeNode* empty = tree->FindNode("Desktop/C:/Apps");
  empty->Expand(false);
  ASSERT_EQ(empty->Children().size(), 1u);
  EXPECT_FALSE(tree->Expandable(*empty->Children()[0])) << "a folder without folders has no button";
}

TEST_F(ShellFolderTreeTest, SelectingAPathOpensItsAncestorsAndGivesThePathBack) {
  struct Case {
    const char* given;
    const char* selected;
  };
  // The second case mixes lower case, forward slashes and a trailing separator: the answer has the
  // case on the disk and no separator at the end. Only the drive's root keeps its backslash.
  for (const Case& c : {Case{"C:\\Program Files\\Corvane\\Bin", "C:\\Program Files\\Corvane\\Bin"},
                        {"c:/program files/corvane/", "C:\\Program Files\\Corvane"},
                        {"C:\\", "C:\\"},
                        {"C:\\DATA", "C:\\data"}}) {
    SCOPED_TRACE(c.given);
    tree->SelectPath(c.given);
    ASSERT_NE(tree->Selected(), nullptr);
    EXPECT_EQ(tree->SelectedPath(), c.selected);
    // The walk starts at the parent because the selected node itself need not be open, and it ends
    // after the desktop, which has no parent.
    for (TTreeNode* ancestor = tree->Selected()->Parent(); ancestor; ancestor = ancestor->Parent())
      EXPECT_TRUE(ancestor->Expanded()) << ancestor->Text();
    EXPECT_TRUE(tree->RowOf(*tree->Selected())) << "the node shows";
  }
  tree->SelectPath("C:\\Program Files\\Corvane\\Bin");
  EXPECT_EQ(tree->Selected()->Text(), "Bin");
  tree->SetSelected(tree->Items()[0].get());
  EXPECT_EQ(tree->SelectedPath(), "") << "the desktop is no folder of the file system here";
}

TEST_F(ShellFolderTreeTest, APathWithoutAFolderKeepsTheSelection) {
  tree->SelectPath("C:\\data");
  TTreeNode* before = tree->Selected();
  ASSERT_NE(before, nullptr);
  // These are a missing last folder, a missing ancestor, a missing drive, no path at all, a
  // relative path and one with dots. The last names no folder whether or not the dots are
  // resolved, as Apps has no x.
  for (const char* path : {"C:\\data\\missing", "C:\\Nowhere\\Deeper", "Q:\\", "", "data", "C:\\data\\..\\Apps\\x"}) {
    SCOPED_TRACE(path);
    EXPECT_NO_THROW(tree->SelectPath(path));
    EXPECT_EQ(tree->Selected(), before);
  }
  // The failed search for "missing" below data must not leave a node behind for it.
  EXPECT_TRUE(tree->FindNode("Desktop/C:/data")->Children().empty());
}

TEST_F(ShellFolderTreeTest, TheScriptedUserSelectsByTheTextsShownAndTheEventsRun) {
  std::vector<std::string> events;
  tree->OnClick = [&] { events.push_back("click " + tree->SelectedPath()); };
  // The key arrives as a key code, which for a letter is its capital, so the script's "a" is noted
  // as "up A".
  tree->OnKeyUp = [&](TKey& key, TShiftState) { events.push_back("up " + std::string(1, static_cast<char>(key))); };
  tree->OnChange = [&](TTreeNode*) { events.push_back("change " + tree->SelectedPath()); };
  // The select command accounts for the first two events, change and click, the click command for
  // the second click, and the key command for the last event.
  RunWith("select DirTree Desktop/C:/Program Files/Corvane\nclick DirTree\nkey DirTree a\n");
  EXPECT_EQ(events, (std::vector<std::string>{"change C:\\Program Files\\Corvane", "click C:\\Program Files\\Corvane",
                                              "click C:\\Program Files\\Corvane", "up A"}))
      << "a selection is a click on the node, which comes after the selection";
  std::vector<nlohmann::json> screens;
  std::ifstream log(platform::host::MachineFolder() + "/screens.log");
  for (std::string line; std::getline(log, line);) screens.push_back(nlohmann::json::parse(line));
  // One screen is logged at the start and one after each of the three commands, so screens[0] is
  // the state before the selection and screens[1] the state after it.
  ASSERT_EQ(screens.size(), 4u);
  const nlohmann::json& before = screens[0]["controls"][0];
  EXPECT_EQ(before["kind"], "tree");
  EXPECT_EQ(before["nodes"][0]["text"], "Desktop");
  // C: has an empty list of children because nothing has opened it yet; a stateImage of -1 stands
  // for no state image.
  EXPECT_EQ(before["nodes"][0]["children"][0], (nlohmann::json{{"text", "C:"}, {"image", 1}, {"stateImage", -1},
                                                                {"expanded", false}, {"children", nlohmann::json::array()}}))
      << "only the part opened so far";
  const nlohmann::json& after = screens[1]["controls"][0];
  EXPECT_EQ(after["selected"], "Corvane");
  EXPECT_EQ(after["nodes"][0]["children"][0]["expanded"], true);
}

}  // namespace
}  // namespace corvane::forms
