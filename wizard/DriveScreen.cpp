/*
 * Fills the drive list, refills it when the check box is clicked, and composes the installation
 * folder from the selected row and the typed text. The choices live in the controls and not in
 * this class, so a later Show works with the check box and folder text it finds there.
 * ChosenFolder reads the first cell of the selected row, which ties it to the cell order of
 * DriveListRow.
 */
#include "wizard/DriveScreen.h"

#include "platform/Drives.h"
#include "platform/Locale.h"
#include "platform/System.h"
#include "wizard/DriveFolder.h"
#include "wizard/DriveList.h"

namespace corvane {
namespace {

struct TDriveColumn {
  std::size_t caption;  // message
  int width;
  forms::TAlignment alignment;
};

// The order must match the cells of DriveListRow: drive, label or share, free space.
constexpr TDriveColumn kDriveColumns[] = {
    {80, 60, forms::taLeftJustify}, {81, 300, forms::taLeftJustify}, {82, 100, forms::taRightJustify}};

}  // namespace

TDriveScreen::TDriveScreen(TDriveScreenContext context) : context_(context) {
  // The handler holds this object's address, so the screen must stay where it is in memory for as
  // long as the check box can be clicked.
  context_.controls.CheckAllDrives.OnClick = [this] { CheckAllDrivesClick(); };
}

void TDriveScreen::Show() {
  TSetupControls& c = context_.controls;
  const TMessageTable& messages = context_.messages;
  FillDriveList();
  // An empty list leads to ticking the check box instead of selecting a row. Show does not fill
  // the list again afterwards, so the rows of the other drives come only through
  // CheckAllDrivesClick.
  if (!c.ListDrive.Rows().empty())
    c.ListDrive.SetItemIndex(0);
  else if (context_.header.allDrivesOption)
    c.CheckAllDrives.SetChecked(true);
  c.LabelDrive.SetCaption(messages.Message(79));
  SetColumnCaptions();
  SetVisible({&c.LabelDrive, &c.ListDrive}, true);
  if (context_.header.allDrivesOption) {
    context_.gradient.TintControl(c.CheckAllDrives);
    c.CheckAllDrives.SetCaption(messages.Message(84));
    c.CheckAllDrives.Show();
  }
  c.LabelFolder.SetCaption(messages.Message(85));
  if (c.EditFolder.Text().empty()) c.EditFolder.SetText(context_.header.removableDriveFolder);
  SetVisible({&c.LabelFolder, &c.EditFolder, &c.BtnBack, &c.BtnProceed, &c.BtnAbort}, true);
  c.ListDrive.SetFocus();
}

void TDriveScreen::Hide() {
  TSetupControls& c = context_.controls;
  SetVisible({&c.LabelDrive, &c.ListDrive, &c.CheckAllDrives, &c.LabelFolder, &c.EditFolder}, false);
}

std::optional<std::string> TDriveScreen::ChosenFolder() const {
  const forms::TListView& list = context_.controls.ListDrive;
  if (list.ItemIndex() < 0) return std::nullopt;
  // With "E:" in the first cell and "Tools" typed, the result is "E:\Tools".
  return ComposeRemovableDriveFolder(list.Rows()[list.ItemIndex()][0], context_.controls.EditFolder.Text());
}

// Drives are asked about one by one, and only those of a listed type: an empty floppy drive
// answers slowly.
void TDriveScreen::FillDriveList() {
  forms::TListView& list = context_.controls.ListDrive;
  const bool allDrives = context_.controls.CheckAllDrives.Checked();
  const bool nt = platform::IsNtPlatform();
  const char decimalSeparator = platform::DecimalSeparator();
  list.BeginUpdate();
  list.Clear();
  for (const std::string& root : platform::LogicalDriveRoots()) {
    if (!ListsDriveType(platform::DriveTypeOf(root), allDrives)) continue;
    list.AddRow(DriveListRow(ReadDriveFacts(root, nt), context_.messages, decimalSeparator));
  }
  list.EndUpdate();
}

void TDriveScreen::CheckAllDrivesClick() {
  FillDriveList();
  // After a refill the old index could stand for another drive, so the selection starts again at
  // the first row.
  context_.controls.ListDrive.SetItemIndex(0);
}

void TDriveScreen::SetColumnCaptions() {
  forms::TListView& list = context_.controls.ListDrive;
  for (std::size_t column = 0; column < std::size(kDriveColumns); ++column) {
    const TDriveColumn& design = kDriveColumns[column];
    const std::string caption = context_.messages.Message(design.caption);
    // Columns are added at the first showing and only get new captions later; adding them at each
    // visit would repeat them.
    if (list.Columns().size() <= column)
      list.AddColumn(caption, design.width, design.alignment);
    else
      list.SetColumnCaption(column, caption);
  }
}

}  // namespace corvane
