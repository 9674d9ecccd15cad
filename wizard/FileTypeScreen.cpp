/*
 * Builds a checkbox for each choosable file type and writes the ticks back on request. The pairs
 * in boxes_ point into the caller's vector, which must therefore not be resized between Show and
 * Hide. StoreChoices has to run before Hide, which empties the pairs.
 */
#include "wizard/FileTypeScreen.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr int kCheckBoxIndent = 28;

}  // namespace

// Uses the same carriedOver test as Show; if the two differed, the flow could lead to a screen
// without checkboxes.
bool AnyChoosableFileType(const std::vector<TListEntry<TFileType>>& fileTypes) {
  return std::any_of(fileTypes.begin(), fileTypes.end(),
                     [](const TListEntry<TFileType>& entry) { return !entry.object.carriedOver; });
}

void TFileTypeScreen::Show() {
  TSetupControls& c = context_.controls;
  c.LabelIdentity.SetCaption(context_.messages.Message(34));
  c.LabelIdentity.Show();
  TRowLayout& layout = context_.rows.layout;
  layout.x = kCheckBoxIndent;
  layout.y = c.LabelIdentity.Top() + c.LabelIdentity.Height() + kRowGap;
  for (TListEntry<TFileType>& entry : context_.fileTypes) {
    if (entry.object.carriedOver) continue;
    forms::TCheckBox& box = context_.rows.AddCheckBoxRow(entry.text);
    box.SetChecked(entry.object.associate);
    boxes_.emplace_back(&box, &entry.object);
  }
  SetVisible({&c.BtnBack, &c.BtnProceed, &c.BtnAbort}, true);
}

void TFileTypeScreen::Hide() {
  for (const auto& [box, fileType] : boxes_) context_.rows.Free(box);
  boxes_.clear();
  context_.controls.LabelIdentity.Hide();
}

void TFileTypeScreen::StoreChoices() {
  for (const auto& [box, fileType] : boxes_) fileType->associate = box->Checked();
}

}  // namespace corvane
