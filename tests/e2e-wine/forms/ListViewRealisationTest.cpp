// The report list view on the real SysListView32: columns, rows with sub-items, whole-row
// selection kept without the focus, and a click that selects a row in the model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/ListView.h"

#include <windows.h>
#include <commctrl.h>

namespace corvane::forms {
namespace {

HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }

// Reads the text from the control itself, not from the model. Column 0 is the item and higher
// numbers are its sub-items; at most 63 characters fit, and the buffer starts empty so that a
// failed read gives "".
std::string CellOf(HWND list, int row, int column) {
  char text[64] = "";
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

TEST(ListViewRealisation, RowsColumnsAndTheSelectionFollowTheModel) {
  TForm form("TFormListTest");
  form.SetClientSize(511, 200);
  TListView& list = form.Add<TListView>("ListDrive");
  list.SetBounds(7, 7, 498, 113);
  list.SetFont(TFont{.Name = "Tahoma", .Size = 8});
  list.AddColumn("Drive", 60, taLeftJustify);
  list.AddColumn("Label", 300, taLeftJustify);
  list.AddColumn("Free", 100, taRightJustify);
  std::vector<int> selected;
  // Logs the index at each call, so the final comparison also proves that adding rows fires
  // nothing and that each selection fires just once.
  list.OnChange = [&] { selected.push_back(list.ItemIndex()); };
  form.Show();
  list.BeginUpdate();
  for (const char* drive : {"E:", "F:"}) list.AddRow({drive, "USB STICK", "1.50 GB"});
  list.EndUpdate();
  list.SetItemIndex(0);

  HWND window = WindowOf(list);
  EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & (LVS_TYPEMASK | LVS_SHOWSELALWAYS | LVS_SINGLESEL),
            LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL);
  // Extended styles are kept by the control, apart from the window's style bits, and need their
  // own message.
  EXPECT_TRUE(SendMessageA(window, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
  EXPECT_EQ(SendMessageA(window, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(CellOf(window, 1, 0), "F:");
  EXPECT_EQ(CellOf(window, 1, 2), "1.50 GB");
  EXPECT_EQ(SendMessageA(window, LVM_GETCOLUMNWIDTH, 1, 0), 300);
  LVCOLUMNA column{};
  // The control fills in only the fields the mask names.
  column.mask = LVCF_FMT;
  SendMessageA(window, LVM_GETCOLUMNA, 2, reinterpret_cast<LPARAM>(&column));
  EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
  // Starting at -1 searches from before the first row, so row 0 can be found too.
  EXPECT_EQ(SendMessageA(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);

  // A click on the second row's last column selects the whole row.
  RECT row{};
  // The left field is input first: it names the part of the row wanted, and the call then
  // overwrites it with the coordinate.
  row.left = LVIR_BOUNDS;
  SendMessageA(window, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  // The columns end at 60 + 300 + 100 = 460, so with no scrolling x is about 450, inside "Free".
  // Without whole-row selection a click there would miss the item.
  const LPARAM point = MAKELPARAM(row.right - 10, (row.top + row.bottom) / 2);
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageA(window, WM_LBUTTONUP, 0, point);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(selected, (std::vector<int>{0, 1}));

  list.Clear();
  EXPECT_EQ(SendMessageA(window, LVM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
}

}  // namespace
}  // namespace corvane::forms
