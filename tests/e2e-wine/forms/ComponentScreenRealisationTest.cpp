// The component screen's extended variant on the real window: the details checkbox unfolds every
// component's folders and files with root lines and folds them again, a press on a state image
// toggles its component, and Space and Enter stay in the tree on any node. The test leaves a
// picture of the unfolded tree in the temporary folder (corvane-components-details.bmp).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "package/ComponentSelection.h"
#include "support/ComponentFolders.h"
#include "wizard/ComponentScreen.h"
#include "e2e-wine/forms/WindowPicture.h"

#include <windows.h>
#include <commctrl.h>

namespace corvane {
namespace {

using test::FileItem;
using test::ShortcutItem;
using test::WebShortcutItem;

HWND WindowOf(const forms::TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }
HWND WindowOf(const forms::TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }

class ComponentScreenRealisation : public ::testing::Test {
 protected:
  ComponentScreenRealisation() {
    form.SetCaption("Components");
    form.SetClientSize(511, 302);
    // What the welcome screen hides before the component screen opens.
    SetVisible({&controls.BtnInstall, &controls.BtnReadme, &controls.BtnComponents, &controls.BtnAdvanced,
                &controls.BtnExit, &controls.LabelHint},
               false);
    controls.CheckComponentsDetail.SetCaption("Show &details");
    controls.BtnProceed.SetCaption("&Next >");
    controls.BtnProceed.OnClick = [this] { ++proceedPresses; };
    sections.files = test::PackagedFileNames({"Readme.txt", "notes.exe", "notes.hlp", "spell.dll", "letter.tpl"}, 1);
    sections.components = test::Components({
        {.name = "Program", .selectable = false, .selected = true,
         .folders = {{"C:\\Program Files\\Notes", FileItem(1) + FileItem(2) + WebShortcutItem("Notes on the web")},
                     {"C:\\Menu\\Notes", ShortcutItem(1)}}},
        {.name = "Spell checker", .selected = true,
         .folders = {{"C:\\Program Files\\Notes", "", {{"Plugins", FileItem(3)}, {"Empty"}}}}},
        {.name = "Templates",
         .folders = {{"C:\\Program Files\\Notes", "", {{"Templates", FileItem(4)}}},
                     {"C:\\Program Files\\Notes", "", {{"Templates", FileItem(0)}}}}},
    });
    UpdateRequiredComponents(sections.components);
  }

  HWND Tree() const { return WindowOf(controls.TreeComponents); }
  LRESULT Count() const { return SendMessageA(Tree(), TVM_GETCOUNT, 0, 0); }
  // The nodes that the window shows open, below `nodes`.
  int OpenInWindow(const std::vector<std::unique_ptr<forms::TTreeNode>>& nodes) const {
    int open = 0;
    for (const auto& node : nodes) {
      const auto state = TreeView_GetItemState(Tree(), reinterpret_cast<HTREEITEM>(node->handle), TVIS_EXPANDED);
      open += ((state & TVIS_EXPANDED) != 0) + OpenInWindow(node->Children());
    }
    return open;
  }
  UINT StateOf(const forms::TTreeNode& node) const {
    const auto state = static_cast<UINT>(
        TreeView_GetItemState(Tree(), reinterpret_cast<HTREEITEM>(node.handle), TVIS_STATEIMAGEMASK));
    return (state & TVIS_STATEIMAGEMASK) >> 12;
  }
  // A press and release of the left button on the node's state image, left of its icon.
  void PressStateImage(const forms::TTreeNode& node) const {
    RECT label{};
    TreeView_GetItemRect(Tree(), reinterpret_cast<HTREEITEM>(node.handle), &label, TRUE);
    const LPARAM at = MAKELPARAM(label.left - 16 - 8 - 2, (label.top + label.bottom) / 2);
    SendMessageA(Tree(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(Tree(), WM_LBUTTONUP, 0, at);
  }
  void PressKey(WPARAM key) const {
    PostMessageA(Tree(), WM_KEYDOWN, key, 1);
    PostMessageA(Tree(), WM_KEYUP, key, 1 | (3u << 30));
    forms::Application().ProcessMessages();
  }

  forms::TForm form{"TFormSetup"};
  TSetupControls controls{form};
  // Message 37, the space line, alone.
  TMessageTable messages{std::string(37, '\n') + "Space required: %s, that is %d percent of the free space\n"};
  TPackageSections sections;
  bool removableDrivePath = false;
  bool gradientEnabled = true;
  TWindowGradient gradient{form, gradientEnabled};
  TComponentScreen screen{{controls, messages, sections, removableDrivePath, gradient,
                           [](std::uint64_t required) {
                             return std::optional<TDiskSpaceFacts>({"C:", required, 1 << 20, '.'});
                           }}};
  int proceedPresses = 0;
};

TEST_F(ComponentScreenRealisation, DetailsUnfoldAndTheTreeKeepsItsKeys) {
  form.OnPaint = [this](forms::TCanvas& canvas) { gradient.Paint(canvas); };
  screen.Show(TComponentVariant::Extended);
  form.Show();
  forms::Application().ProcessMessages();
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(GetFocus(), Tree());

  SendMessageA(WindowOf(controls.CheckComponentsDetail), BM_CLICK, 0, 0);
  ASSERT_TRUE(controls.CheckComponentsDetail.Checked());
  // Program: two folders, two files and a web shortcut, one shortcut; Spell checker: one folder
  // with Plugins and its file, the empty one gone; Templates: one folder, one Templates, two files.
  EXPECT_EQ(Count(), 3 + 6 + 3 + 4);
  EXPECT_NE(GetWindowLongPtrA(Tree(), GWL_STYLE) & TVS_LINESATROOT, 0);
  EXPECT_EQ(OpenInWindow(controls.TreeComponents.Items()), 9) << "every node with children";
  EXPECT_EQ(TreeView_GetFirstVisible(Tree()), reinterpret_cast<HTREEITEM>(controls.TreeComponents.Items()[0]->handle))
      << "the chosen component stays in sight";
  forms::Application().ProcessMessages();
  UpdateWindow(WindowOf(form));
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  forms::SaveWindowPicture(WindowOf(form), std::string(folder) + "corvane-components-details.bmp");

  const forms::TTreeNode& spell = *controls.TreeComponents.FindNode("Spell checker");
  PressStateImage(spell);
  EXPECT_EQ(StateOf(spell), 1u);
  EXPECT_FALSE(sections.components[1].selected);
  EXPECT_EQ(controls.TreeComponents.Selected(), &spell) << "the press selects the row too";
  EXPECT_EQ(controls.MemoComponent.Text(), "Spell checker description");
  PressStateImage(*controls.TreeComponents.FindNode("Program"));
  EXPECT_TRUE(sections.components[0].selected) << "not selectable";

  controls.TreeComponents.SetSelected(controls.TreeComponents.FindNode("Templates/C:\\Program Files\\Notes/Templates"));
  PressKey(VK_SPACE);
  PressKey(VK_RETURN);
  EXPECT_FALSE(sections.components[2].selected) << "a folder node toggles nothing";
  controls.TreeComponents.SetSelected(controls.TreeComponents.FindNode("Spell checker"));
  PressKey(VK_RETURN);
  EXPECT_EQ(StateOf(spell), 2u);
  EXPECT_EQ(proceedPresses, 0);

  SendMessageA(WindowOf(controls.CheckComponentsDetail), BM_CLICK, 0, 0);
  EXPECT_EQ(GetWindowLongPtrA(Tree(), GWL_STYLE) & TVS_LINESATROOT, 0);
  EXPECT_EQ(OpenInWindow(controls.TreeComponents.Items()), 0) << "folded again";
}

}  // namespace
}  // namespace corvane
