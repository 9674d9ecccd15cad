// The folder tree on a real SysTreeView32 over the shell's namespace: a path's folder selected
// with its ancestors opened in the window, the path read back, a folder's children read when the
// user opens it. Leaves a picture of the tree in the temporary folder (corvane-foldertree.bmp).

#include <gtest/gtest.h>

#include <string>

#include "e2e-wine/forms/WindowPicture.h"
#include "platform/forms/ShellFolderTree.h"

#include <windows.h>
#include <commctrl.h>

namespace corvane::forms {
namespace {

HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }

// Asks the control itself for the item's state, so that a test can hold the window against what
// the node reports. Callers still mask the result for the one flag they want.
UINT WindowState(const TTreeNode& node) {
  TVITEMA item{};
  item.mask = TVIF_STATE;
  item.hItem = reinterpret_cast<HTREEITEM>(node.handle);
  item.stateMask = TVIS_EXPANDED | TVIS_SELECTED;
  SendMessageA(WindowOf(node.Owner()), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.state;
}

// The form is shown in the constructor, so each test body begins with real windows to send
// messages to.
class ShellFolderTreeRealisation : public ::testing::Test {
 protected:
  ShellFolderTreeRealisation() {
    form.SetCaption("Choose a folder");
    form.SetClientSize(379, 280);
    tree.SetBounds(7, 35, 365, 197);
    form.Show();
  }

  // Must stay before the tree: members are initialised in declaration order, and the reference
  // below comes from this form's Add.
  TForm form{"FormDirSel"};
  TShellFolderTree& tree = form.Add<TShellFolderTree>("DirTree");
};

TEST_F(ShellFolderTreeRealisation, SelectingAPathOpensItsAncestorsInTheWindow) {
  HWND window = WindowOf(tree);
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & TVS_LINESATROOT, 0);
  EXPECT_EQ(SendMessageA(window, TVM_GETINDENT, 0, 0), 19);
  EXPECT_NE(SendMessageA(window, TVM_GETIMAGELIST, TVSIL_NORMAL, 0), 0) << "the system's icons";

  tree.SelectPath("C:\\windows");
  ASSERT_NE(tree.Selected(), nullptr);
  EXPECT_EQ(CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, tree.SelectedPath().c_str(), -1, "C:\\windows", -1),
            CSTR_EQUAL)
      << tree.SelectedPath();
  // The caret item is the control's own selection, so this ties the window's selected item to the
  // model's node by handle.
  EXPECT_EQ(SendMessageA(window, TVM_GETNEXTITEM, TVGN_CARET, 0), static_cast<LRESULT>(tree.Selected()->handle));
  // The walk starts at the parent, so nothing is asked about the selected folder's own expansion.
  // The count keeps the loop from passing without having checked a single ancestor.
  int ancestors = 0;
  for (TTreeNode* ancestor = tree.Selected()->Parent(); ancestor; ancestor = ancestor->Parent(), ++ancestors) {
    EXPECT_TRUE(ancestor->Expanded()) << ancestor->Text();
    EXPECT_TRUE(WindowState(*ancestor) & TVIS_EXPANDED) << ancestor->Text();
  }
  EXPECT_GE(ancestors, 2) << "the desktop, My Computer or the drive above the folder";

  // A path that does not exist must leave the selection on the very same node, hence the
  // comparison of pointers and not of texts.
  const TTreeNode* before = tree.Selected();
  tree.SelectPath("C:\\windows\\no such folder");
  EXPECT_EQ(tree.Selected(), before);

  // The picture is copied from the screen, so waiting messages and painting have to be done first.
  Application().ProcessMessages();
  UpdateWindow(reinterpret_cast<HWND>(form.Handle()));
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  SaveWindowPicture(reinterpret_cast<HWND>(form.Handle()), std::string(folder) + "corvane-foldertree.bmp");
}

TEST_F(ShellFolderTreeRealisation, AFolderIsReadWhenTheUserOpensIt) {
  tree.SelectPath("C:\\windows\\system32");
  TTreeNode* system = tree.Selected();
  ASSERT_NE(system, nullptr);
  // Selecting a folder does not read what is in it. Without this check the test could not tell
  // that the key press below brought the children.
  ASSERT_TRUE(system->Children().empty());
  tree.SetFocus();
  // The right arrow opens a closed selected item, so the expansion starts in the control, as it
  // does for a user, and not through a call on the model.
  SendMessageA(WindowOf(tree), WM_KEYDOWN, VK_RIGHT, 0);
  Application().ProcessMessages();
  EXPECT_TRUE(system->Expanded());
  EXPECT_FALSE(system->Children().empty());
  EXPECT_TRUE(WindowState(*system) & TVIS_EXPANDED);
}

}  // namespace
}  // namespace corvane::forms
