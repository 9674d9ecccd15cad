/*
 * Keeps a list view's columns, rows and selection and reports changes through Notify. Changes to
 * columns and rows pass through ItemsChanged, which notifies at once or, inside an update bracket,
 * leaves a single notification to EndUpdate. Selection changes are not held back by the bracket.
 */
#include "platform/forms/ListView.h"

#include <algorithm>

#include "platform/forms/Backend.h"

namespace corvane::forms {

TListView::TListView(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::ListView) {
  SetTabStop(true);
  SetColor(clWindow);
}

std::unique_ptr<ControlPeer> TListView::CreatePeer() { return backend::CreatePeer(*this); }

void TListView::AddColumn(const std::string& caption, int width, TAlignment alignment) {
  columns_.push_back({caption, width, alignment});
  ItemsChanged();
}

void TListView::SetColumnCaption(std::size_t column, const std::string& caption) {
  columns_.at(column).caption = caption;
  ItemsChanged();
}

std::size_t TListView::AddRow(std::vector<std::string> texts) {
  rows_.push_back(std::move(texts));
  ItemsChanged();
  return rows_.size() - 1;
}

void TListView::Clear() {
  rows_.clear();
  // Comes after the rows are gone, so an OnChange handler sees an empty list.
  SetItemIndex(-1);
  ItemsChanged();
}

int TListView::FindRow(const std::string& caption) const {
  auto found = std::find_if(rows_.begin(), rows_.end(),
                            [&](const std::vector<std::string>& row) { return !row.empty() && row[0] == caption; });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void TListView::SetItemIndex(int index) {
  // An index outside the rows clears the selection instead of raising.
  if (index < -1 || index >= static_cast<int>(rows_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Notify(Change::Style);
  if (OnChange) OnChange();
}

void TListView::EndUpdate() {
  // Brackets nest: after two BeginUpdate calls only the second EndUpdate notifies. One without an
  // open bracket does nothing.
  if (updating_ > 0 && --updating_ == 0 && changedWhileUpdating_) {
    changedWhileUpdating_ = false;
    Notify(Change::Items);
  }
}

void TListView::ItemsChanged() {
  if (updating_ > 0)
    changedWhileUpdating_ = true;
  else
    Notify(Change::Items);
}

}  // namespace corvane::forms
