#pragma once
// TFormDirSel: the modal folder picker of the folder screen, an edit with a path above a tree of
// the shell's folders, kept in step with each other. Typing in the edit moves the tree to the
// deepest existing folder of what was typed and leaves the text as it is; clicking in the tree,
// or a key released there, puts the selected folder's path into the edit.
//
// Its caller creates it once, with the main form as its owner, may give it a font and the
// buttons' captions, and for each use calls Browse with the window title and the starting path;
// when that returns mrOk, ChosenPath is what the edit holds. The picker does not check the path
// further.

#include <string>

#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ShellFolderTree.h"

namespace corvane {

class TFormDirSel : public forms::TForm {
 public:
  // `owner` takes no input while the picker is shown; null for none.
  explicit TFormDirSel(forms::TForm* owner);

  // Shows the picker modally with `title` as its caption, the edit starting with `path` and the
  // tree on its folder. Returns mrOk or mrCancel.
  forms::TModalResult Browse(const std::string& title, const std::string& path);
  // The edit's text.
  const std::string& ChosenPath() const { return Edit.Text(); }

  forms::TEdit& Edit;
  forms::TButton& BtnOK;
  forms::TButton& BtnCancel;
  forms::TShellFolderTree& DirTree;

 private:
  void EditChange();
  void DirTreeClick();
  void DirTreeKeyUp(forms::TKey& key, forms::TShiftState shift);

  // Set while the edit or the tree follows the other, so that the change it makes does not come
  // back.
  bool updating_ = false;
};

}  // namespace corvane
