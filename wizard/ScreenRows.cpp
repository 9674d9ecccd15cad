/*
 * Creates rows of controls at a shared position: each Add method places its controls at layout,
 * sized by the window's font, and moves layout.y below them. The caller sets layout before the
 * first row. The form holds the controls, so pointers to them end with Free.
 */
#include "wizard/ScreenRows.h"

namespace corvane {
namespace {

constexpr int kCaptionGap = 7;
constexpr int kCaptionRaise = 2;
constexpr int kBrowseWidth = 35;
constexpr std::size_t kFolderLength = 255;

// Measures a tall capital and a letter with a descender, so the height covers both.
int LineHeight(const forms::TFont& font) { return forms::TextExtent("Wg", font).cy; }

}  // namespace

int EditRowHeight(const forms::TFont& font) { return LineHeight(font) + 8; }

int CheckBoxRowHeight(const forms::TFont& font) { return LineHeight(font) + 4; }

TEditRow TScreenRows::AddEditRow(const std::string& caption) {
  forms::TEdit& edit = form_.Add<forms::TEdit>();
  edit.SetBounds(layout.x, layout.y, layout.width, EditRowHeight(form_.Font()));
  edit.SetMaxLength(kFolderLength);
  FocusWhenNothingShownHasIt(edit);
  forms::TLabel& label = form_.Add<forms::TLabel>();
  label.SetTransparent(true);
  label.SetCaption(caption);
  // Needs the caption set first, since the label's size is read here. With an edit at top 100, 21
  // high, and a label 13 high, the label's top is 106 and its bottom 119.
  label.SetBounds(layout.x - label.Width() - kCaptionGap, edit.Top() + edit.Height() - kCaptionRaise - label.Height(),
                  label.Width(), label.Height());
  label.SetFocusControl(&edit);
  layout.y = edit.Top() + edit.Height() + kRowGap;
  return {&label, &edit};
}

TFolderRow TScreenRows::AddFolderRow(const std::string& caption) {
  // Narrows the shared width for this one edit and restores it for later rows: of 300 the edit
  // gets 265, and the button starts 266 right of layout.x.
  layout.width -= kBrowseWidth;
  TFolderRow row{AddEditRow(caption)};
  layout.width += kBrowseWidth;
  const forms::TEdit& edit = *row.edit;
  row.browse = &form_.Add<forms::TButton>();
  row.browse->SetCaption("...");
  row.browse->SetBounds(edit.Left() + edit.Width() + 1, edit.Top(), kBrowseWidth, edit.Height());
  return row;
}

forms::TCheckBox& TScreenRows::AddCheckBoxRow(const std::string& caption) {
  forms::TCheckBox& box = form_.Add<forms::TCheckBox>();
  box.SetBounds(layout.x, layout.y, layout.width, CheckBoxRowHeight(form_.Font()));
  box.SetCaption(caption);
  gradient_.TintControl(box);
  FocusWhenNothingShownHasIt(box);
  layout.y = box.Top() + box.Height() + kRowGap;
  return box;
}

void TScreenRows::Free(forms::TControl* control) const {
  // Null is accepted, so a row's unset pointer can be passed as it is.
  if (control) form_.RemoveControl(*control);
}

// A button of the screen before may keep the focus while hidden: that counts as nothing.
void TScreenRows::FocusWhenNothingShownHasIt(forms::TControl& control) const {
  const forms::TControl* active = form_.ActiveControl();
  if (!active || !active->Visible()) control.SetFocus();
}

}  // namespace corvane
