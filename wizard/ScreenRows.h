#pragma once
// The rows that the folder and the file-type screens add to the window at run time: an edit with
// its caption to the left, the same with a "..." button after it, and a checkbox. Each row starts
// where the previous one ended, 7 pixels below it; the first control that can take the focus
// takes it when nothing shown has it.

#include <string>

#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "wizard/Gradient.h"

namespace corvane {

// Between one row and the next, and below a screen's heading.
inline constexpr int kRowGap = 7;

// Where the next row goes, shared by the two screens: the file-type screen keeps the width that
// the folder screen set.
struct TRowLayout {
  int x = 0;
  int y = 0;
  int width = 0;
};

struct TEditRow {
  forms::TLabel* label = nullptr;
  forms::TEdit* edit = nullptr;
};

struct TFolderRow : TEditRow {
  forms::TButton* browse = nullptr;
};

// The toolkit's heights for the window's font: a line of text with the edit's border, or with
// room for the checkbox's box.
int EditRowHeight(const forms::TFont& font);
int CheckBoxRowHeight(const forms::TFont& font);

class TScreenRows {
 public:
  TScreenRows(forms::TForm& form, const TWindowGradient& gradient) : form_(form), gradient_(gradient) {}

  TRowLayout layout;

  // The caption is right-aligned 7 pixels left of the edit, its bottom 2 pixels above the edit's,
  // and its accelerator focuses the edit.
  TEditRow AddEditRow(const std::string& caption);
  // The edit leaves room for the button at its right.
  TFolderRow AddFolderRow(const std::string& caption);
  // Tinted to the band of the window's gradient behind it.
  forms::TCheckBox& AddCheckBoxRow(const std::string& caption);

  // Destroys a row's controls.
  void Free(forms::TControl* control) const;

 private:
  void FocusWhenNothingShownHasIt(forms::TControl& control) const;

  forms::TForm& form_;
  const TWindowGradient& gradient_;
};

}  // namespace corvane
