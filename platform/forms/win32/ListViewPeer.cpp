// A list view is the common control SysListView32 in report style, one selection at a time,
// whole rows selected and the selection shown also without the focus. It is refilled from the
// model when the model's rows or columns change (once per update bracket).

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

#include <commctrl.h>

namespace corvane::forms::win32 {
namespace {

// Mirrors the model's list in a list view window and reports the user's selection back to the
// model. Refill rebuilds all columns and rows when the items change, while StyleChanged only sets
// the selection anew. In the other direction Notified turns a newly selected row into the model's
// item index. Both directions share following_, which is set while the peer itself alters the
// window, so that its own changes are not taken for the user's.
int FormatOf(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return LVCFMT_RIGHT;
    case taCenter: return LVCFMT_CENTER;
    case taLeftJustify: break;
  }
  return LVCFMT_LEFT;
}

class ListViewPeer : public WindowPeer {
 public:
  explicit ListViewPeer(TListView& list)
      : WindowPeer(list, CommonControlClass(WC_LISTVIEWA), LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                   WS_EX_CLIENTEDGE),
        list_(list) {
    SendMessageA(window(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    Refill();
  }

  void Changed(Change what) override {
    if (what == Change::Items) return Refill();
    WindowPeer::Changed(what);
  }

  LRESULT Notified(const NMHDR& header) override {
    if (following_ || header.code != LVN_ITEMCHANGED) return 0;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // Moving the selection also reports the row that loses it. Only the step from unselected to
    // selected counts, so a deselection leaves the model's index as it is.
    if ((change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED))
      list_.SetItemIndex(change.iItem);
    return 0;
  }

 private:
  void StyleChanged() override { ShowSelection(); }

  void Refill() {
    following_ = true;
    // Drawing is off while the rows go in, to avoid flicker; the whole window is therefore
    // invalidated once it is on again.
    SendMessageA(window(), WM_SETREDRAW, FALSE, 0);
    SendMessageA(window(), LVM_DELETEALLITEMS, 0, 0);
    // Deletes the first column until the call fails because none is left.
    while (SendMessageA(window(), LVM_DELETECOLUMN, 0, 0)) {
    }
    for (std::size_t i = 0; i < list_.Columns().size(); ++i) AddColumn(i, list_.Columns()[i]);
    for (std::size_t row = 0; row < list_.Rows().size(); ++row) AddRow(row, list_.Rows()[row]);
    ShowSelection();
    SendMessageA(window(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window(), nullptr, TRUE);
    following_ = false;
  }

  void AddColumn(std::size_t index, const TListColumn& column) {
    LVCOLUMNA entry{};
    entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    entry.fmt = FormatOf(column.alignment);
    entry.cx = column.width;
    entry.pszText = const_cast<char*>(column.caption.c_str());
    SendMessageA(window(), LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&entry));
  }

  void AddRow(std::size_t row, const std::vector<std::string>& texts) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(row);
    for (std::size_t column = 0; column < texts.size(); ++column) {
      item.iSubItem = static_cast<int>(column);
      item.pszText = const_cast<char*>(texts[column].c_str());
      // The text of column 0 creates the row; the further texts can only be set on a row that
      // exists.
      SendMessageA(window(), column == 0 ? LVM_INSERTITEMA : LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
  }

  void ShowSelection() {
    // The former value is restored rather than false, because Refill calls this with the flag
    // already set and still needs it.
    const bool was = following_;
    following_ = true;
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Item -1 means every row, so this clears the old selection; an index below zero then leaves
    // none selected.
    SendMessageA(window(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    if (list_.ItemIndex() >= 0) {
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      SendMessageA(window(), LVM_SETITEMSTATE, static_cast<WPARAM>(list_.ItemIndex()), reinterpret_cast<LPARAM>(&state));
    }
    following_ = was;
  }

  TListView& list_;
  bool following_ = false;  // the window follows the model: its notifications are echoes
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TListView& list) { return std::make_unique<win32::ListViewPeer>(list); }

}  // namespace corvane::forms::backend
