// The tree view on the real SysTreeView32: nodes with their images and state images, the
// state-image hit test that toggles a component, and Enter kept from the default button. The
// last test leaves a picture of a form with the new controls in the temporary folder
// (corvane-controls.bmp) for a look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/ListView.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/TreeView.h"
#include "e2e-wine/forms/WindowPicture.h"

#include <windows.h>
#include <commctrl.h>

#include "ScreenPixels.h"

namespace corvane::forms {
namespace {

HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }
HWND WindowOf(const TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }

// Sets up five root nodes and a default button. Mouse and keyboard handlers both go through
// Toggle, which changes the model's state index and records the node's text, so a test can compare
// the recorded order and the window's state images with what it did.
class TreeViewRealisation : public ::testing::Test {
 protected:
  TreeViewRealisation() {
    form.SetCaption("Components");
    form.SetClientSize(511, 302);
    tree.SetBounds(7, 7, 498, 182);
    tree.SetImages(ComponentImages());
    tree.SetStateImages(CheckStateImages());
    tree.SetShowRoot(false);
    // Paired with the names by position, so "Documentation" starts at 1 and "Runtime (required)"
    // at 4; the tests rely on both.
    const int states[] = {2, 1, 4, 3, 5};
    const char* names[] = {"Program files", "Documentation", "Runtime (required)", "Fixed part", "Removed before"};
    for (int i = 0; i < 5; ++i) {
      TTreeNode& node = tree.AddChild(nullptr, names[i]);
      node.SetImageIndex(0);
      node.SetSelectedIndex(0);
      node.SetStateIndex(states[i]);
    }
    tree.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) {
      const TTreeHit hit = tree.HitTest(x, y);
      // The place is checked before the node is used, since a press elsewhere in the tree need not
      // have hit a node.
      if (hit.where == htOnStateIcon) Toggle(*hit.node);
    };
    tree.OnKeyDown = [this](TKey& key, TShiftState) {
      if (key != VK_SPACE && key != VK_RETURN) return;
      if (tree.Selected()) Toggle(*tree.Selected());
      // Clears the key even when nothing is selected, so Enter and Space end in the tree in that
      // case too.
      key = 0;
    };
    proceed.SetBounds(287, 266, 106, 29);
    proceed.SetCaption("&Next >");
    proceed.SetDefault(true);
    // Writes to the same list as Toggle, so an unwanted press of the default button would show up
    // among the toggled names.
    proceed.OnClick = [this] { toggled.push_back("proceed"); };
  }

  // Only 2 turns into 1; each other state turns into 2. A node at 1 therefore goes to 2 and back,
  // while one at 4 would go to 2 and then alternate between 1 and 2.
  void Toggle(TTreeNode& node) {
    node.SetStateIndex(node.StateIndex() == 2 ? 1 : 2);
    toggled.push_back(node.Text());
  }

  RECT ItemRect(const TTreeNode& node) {
    // The message takes the item in the rectangle's place.
    union {
      RECT rect;
      HTREEITEM item;
    } query{};
    query.item = reinterpret_cast<HTREEITEM>(node.handle);
    // TRUE asks for the rectangle of the label alone and not of the whole row. The result is in
    // client coordinates, as HitTest and the mouse messages take them.
    SendMessageA(WindowOf(tree), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&query));
    return query.rect;
  }

  UINT StateOf(const TTreeNode& node) {
    TVITEMA item{};
    item.mask = TVIF_STATE;
    item.hItem = reinterpret_cast<HTREEITEM>(node.handle);
    item.stateMask = TVIS_STATEIMAGEMASK;
    SendMessageA(WindowOf(tree), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    // The control keeps the state image's index in bits 12 to 15 of the state, so 0x4000 gives 4.
    return (item.state & TVIS_STATEIMAGEMASK) >> 12;
  }

  // The form comes first because the two references below are initialised from its Add, and the
  // constructor's body uses all three.
  TForm form{"TFormTreeTest"};
  TTreeView& tree = form.Add<TTreeView>("TreeComponents");
  TButton& proceed = form.Add<TButton>("BtnProceed");
  std::vector<std::string> toggled;
};

TEST_F(TreeViewRealisation, NodesCarryTheirStateImagesAndAClickOnOneToggles) {
  form.Show();
  HWND window = WindowOf(tree);
  EXPECT_EQ(SendMessageA(window, TVM_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & TVS_LINESATROOT, 0) << "no root lines";
  EXPECT_NE(SendMessageA(window, TVM_GETIMAGELIST, TVSIL_STATE, 0), 0);
  EXPECT_EQ(StateOf(*tree.Items()[2]), 4u);

  // The state image lies left of the icon, which lies left of the label's rectangle.
  TTreeNode& documentation = *tree.Items()[1];
  const RECT label = ItemRect(documentation);
  // Steps left from the label over the 16-pixel icon, then half of a 16-pixel state image and 2
  // pixels more, 26 in all: a label starting at 60 gives 34. The height is the middle of the
  // label's row.
  const int stateX = label.left - 16 - 16 / 2 - 2, y = (label.top + label.bottom) / 2;
  EXPECT_EQ(tree.HitTest(stateX, y).where, htOnStateIcon);
  EXPECT_EQ(tree.HitTest(stateX, y).node, &documentation);
  EXPECT_EQ(tree.HitTest(label.left + 2, y).where, htOnLabel);

  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(stateX, y));
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(stateX, y));
  // One press and release must toggle exactly once; a second toggle would put the state back to 1
  // and add another entry.
  EXPECT_EQ(toggled, (std::vector<std::string>{"Documentation"}));
  EXPECT_EQ(StateOf(documentation), 2u) << "the window follows the model";
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(label.left + 2, y));
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(label.left + 2, y));
  EXPECT_EQ(toggled.size(), 1u) << "a press on the label only selects";
  EXPECT_EQ(tree.Selected(), &documentation);
}

TEST_F(TreeViewRealisation, EnterIsConsumedByTheTreesHandler) {
  tree.SetFocus();
  form.Show();
  tree.SetSelected(tree.Items()[0].get());
  // Posted and not sent, so that ProcessMessages takes the keys from the queue as it would real
  // ones. A sent message would go straight to the window procedure and pass by the message loop,
  // where Enter could be given to the default button.
  PostMessageA(WindowOf(tree), WM_KEYDOWN, VK_RETURN, 0);
  PostMessageA(WindowOf(tree), WM_KEYDOWN, VK_SPACE, 0);
  Application().ProcessMessages();
  // Enter takes the first node from 2 to 1 and Space takes it back to 2, so its name appears twice
  // and "proceed" not at all.
  EXPECT_EQ(toggled, (std::vector<std::string>{"Program files", "Program files"})) << "the default button stays";
}

TEST_F(TreeViewRealisation, AShowcaseOfTheNewControls) {
  // Narrower than in the fixture: the tree now ends at 7 + 245 = 252, which leaves room for the
  // rich-text box at 259.
  tree.SetBounds(7, 7, 245, 182);
  TTreeNode& details = tree.AddChild(tree.Items()[0].get(), "%APPFOLDER%");
  details.SetImageIndex(1);
  details.SetSelectedIndex(2);
  for (int image : {3, 4, 5}) tree.AddChild(&details, "item " + std::to_string(image)).SetImageIndex(image);
  tree.SetShowRoot(true);
  // Comes after the last AddChild, so that the nested items are already there to be shown.
  tree.FullExpand();
  TRichEdit& licence = form.Add<TRichEdit>("MemoLicense");
  licence.SetBounds(259, 7, 245, 182);
  // RTF counts font sizes in half points, so \fs16 is 8 points, the same as the list's font below.
  licence.SetRichText(R"({\rtf1\ansi{\fonttbl{\f0 Tahoma;}}\f0\fs16 {\b Licence}\par You may use {\i this} program.\par})");
  TListView& drives = form.Add<TListView>("ListDrive");
  drives.SetBounds(7, 195, 385, 66);
  drives.SetFont(TFont{.Name = "Tahoma", .Size = 8});
  drives.AddColumn("Drive", 60, taLeftJustify);
  drives.AddColumn("Label", 220, taLeftJustify);
  drives.AddColumn("Free", 100, taRightJustify);
  drives.AddRow({"E:", "USB STICK", "1.50 GB"});
  drives.AddRow({"F:", "No volume", "0.00 MB"});
  drives.SetItemIndex(0);
  form.Show();
  // Lets the controls handle their messages and paint before the picture is taken.
  Application().ProcessMessages();
  UpdateWindow(WindowOf(form));
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  CaptureClientArea(WindowOf(form)).Save(std::string(folder) + "corvane-controls.bmp");
  // No pixels are compared: the test passes once every step has run, and judging the picture is
  // left to the eye.
  SUCCEED();
}

}  // namespace
}  // namespace corvane::forms
