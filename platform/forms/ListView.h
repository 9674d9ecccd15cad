#pragma once
// A report-style list view: columns with caption, width and alignment, rows of texts (the first
// column and its sub-items), whole-row selection that stays visible without the focus, and an
// update bracket so that refilling repaints once.

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace corvane::forms {

struct TListColumn {
  std::string caption;
  int width = 50;
  TAlignment alignment = taLeftJustify;
};

class TListView : public TControl {
 public:
  static constexpr const char* kNamePrefix = "ListView";
  TListView(TForm& owner, std::string name);
  std::unique_ptr<ControlPeer> CreatePeer() override;

  const std::vector<TListColumn>& Columns() const { return columns_; }
  void AddColumn(const std::string& caption, int width, TAlignment alignment);
  void SetColumnCaption(std::size_t column, const std::string& caption);

  // Each row holds one text per column (missing ones are empty).
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
  std::size_t AddRow(std::vector<std::string> texts);
  void Clear();
  // The row with this first column; -1 for none.
  int FindRow(const std::string& caption) const;

  // The selected row; -1 for none. Runs OnChange when it moves.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  std::function<void()> OnChange;

  // Between the two the realisation is not told of changes; EndUpdate tells it all at once.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();
  bool Updating() const { return updating_ > 0; }

 private:
  void ItemsChanged();

  std::vector<TListColumn> columns_;
  std::vector<std::vector<std::string>> rows_;
  int itemIndex_ = -1;
  int updating_ = 0;
  bool changedWhileUpdating_ = false;
};

}  // namespace corvane::forms
