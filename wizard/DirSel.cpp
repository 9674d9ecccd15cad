#include "wizard/DirSel.h"

#include <exception>

#include "wizard/PickerFolder.h"

namespace corvane {
namespace {

// Clears the updating flag however the follower ends.
class Updating {
 public:
  explicit Updating(bool& flag) : flag_(flag) { flag_ = true; }
  ~Updating() { flag_ = false; }
  Updating(const Updating&) = delete;
  Updating& operator=(const Updating&) = delete;

 private:
  bool& flag_;
};

template <class Control>
Control& Placed(Control& control, int left, int top, int width, int height) {
  control.SetBounds(left, top, width, height);
  return control;
}

forms::TButton& DialogButton(forms::TButton& button, const char* caption, forms::TModalResult result) {
  button.SetCaption(caption);
  button.SetModalResult(result);
  return button;
}

}  // namespace

TFormDirSel::TFormDirSel(forms::TForm* owner)
    : forms::TForm("FormDirSel"),
      Edit(Placed(Add<forms::TEdit>("Edit"), 7, 7, 365, 21)),
      BtnOK(DialogButton(Placed(Add<forms::TButton>("BtnOK"), 168, 238, 99, 25), "OK", forms::mrOk)),
      BtnCancel(DialogButton(Placed(Add<forms::TButton>("BtnCancel"), 273, 238, 99, 25), "Cancel", forms::mrCancel)),
      DirTree(Placed(Add<forms::TShellFolderTree>("DirTree"), 7, 35, 365, 197)) {
  SetCaption("Select Folder");
  SetBorderStyle(forms::bsDialog);
  SetClientSize(378, 268);
  SetOwnerForm(owner);
  BtnOK.SetDefault(true);
  BtnCancel.SetCancel(true);
  // The first in tab order has the focus at the first showing; later ones keep where the user
  // left it.
  Edit.SetFocus();
  Edit.OnChange = [this] { EditChange(); };
  DirTree.OnClick = [this] { DirTreeClick(); };
  DirTree.OnKeyUp = [this](forms::TKey& key, forms::TShiftState shift) { DirTreeKeyUp(key, shift); };
}

forms::TModalResult TFormDirSel::Browse(const std::string& title, const std::string& path) {
  SetCaption(title);
  Edit.SetText(path);
  return ShowModal();
}

void TFormDirSel::EditChange() {
  if (updating_) return;
  Updating updating(updating_);
  try {
    DirTree.SelectPath(FolderToShow(Edit.Text()));
  } catch (const std::exception&) {
    // The tree stays where it was: what was typed is the user's to finish.
  }
}

void TFormDirSel::DirTreeClick() {
  if (updating_) return;
  Updating updating(updating_);
  Edit.SetText(DirTree.SelectedPath());
}

void TFormDirSel::DirTreeKeyUp(forms::TKey&, forms::TShiftState) { DirTreeClick(); }

}  // namespace corvane
