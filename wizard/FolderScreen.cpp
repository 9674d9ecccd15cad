/*
 * Shows an editable row for each special folder and copies the paths back once they are accepted.
 * Row n in rows_ belongs to entry n of the folder list, which StoreFolders and Browse rely on, so
 * the list must keep its order and length between Show and Hide. The picker changes only the edit;
 * an entry gets its new path in StoreFolders, which has to run before Hide frees the rows.
 */
#include "wizard/FolderScreen.h"

#include <iterator>

#include "package/StripAccelerators.h"
#include "platform/Dialogs.h"
#include "wizard/FolderText.h"

namespace corvane {
namespace {

constexpr int kRowMargin = 7;
// The top of the page heading, below the welcome lines.
constexpr int kFirstRowTop = 70;

}  // namespace

TFolderScreen::TFolderScreen(TFolderScreenContext context) : context_(context) {}

TFolderScreen::~TFolderScreen() = default;

void TFolderScreen::Show() {
  TRowLayout& layout = context_.rows.layout;
  const int clientWidth = context_.form.ClientWidth();
  // A client width of 600 gives x 200 and width 393, which leaves the margin free on the right.
  layout = {.x = clientWidth / 3, .y = kFirstRowTop, .width = clientWidth - clientWidth / 3 - kRowMargin};
  for (const TSpecialFolders::Entry& entry : context_.folders) {
    TFolderRow row = context_.rows.AddFolderRow(entry.folder.displayName);
    row.edit->SetText(entry.folder.path);
    // The index is taken by value before push_back, so it is that of the row being added.
    row.browse->OnClick = [this, index = rows_.size()] { Browse(index); };
    rows_.push_back(row);
  }
  TSetupControls& c = context_.controls;
  SetVisible({&c.BtnBack, &c.BtnProceed, &c.BtnAbort}, true);
}

void TFolderScreen::Hide() {
  for (const TFolderRow& row : rows_) {
    context_.rows.Free(row.label);
    context_.rows.Free(row.edit);
    context_.rows.Free(row.browse);
  }
  rows_.clear();
}

bool TFolderScreen::StoreFolders() {
  std::size_t index = 0;
  for (TSpecialFolders::Entry& entry : context_.folders) {
    // Without rows, as after Hide, nothing is stored and the result is true.
    if (index == rows_.size()) break;
    forms::TEdit& edit = *rows_[index++].edit;
    const TCleanedFolder cleaned = CleanFolderText(edit.Text());
    // Written back before the test, so that the user sees the text that was judged even when it is
    // refused.
    edit.SetText(cleaned.text);
    if (!FolderAccepted(cleaned)) {
      edit.SetFocus();
      forms::Application().MessageBox(context_.messages.Message(75), StripAccelerators(entry.folder.displayName),
                                      platform::mbOk);
      // Entries before the refused one already have their new paths; this one and those after it
      // keep the old.
      return false;
    }
    entry.folder.path = cleaned.text;
  }
  return true;
}

void TFolderScreen::Browse(std::size_t row) {
  // Made at the first use and kept, so font and button captions are set just once.
  if (!picker_) {
    picker_ = std::make_unique<TFormDirSel>(&context_.form);
    picker_->SetFont(context_.form.Font());
    picker_->BtnOK.SetCaption(context_.messages.Message(35));
    picker_->BtnCancel.SetCaption(context_.messages.Message(36));
  }
  const TSpecialFolder& folder = std::next(context_.folders.begin(), static_cast<std::ptrdiff_t>(row))->folder;
  forms::TEdit& edit = *rows_[row].edit;
  if (picker_->Browse(StripAccelerators(folder.displayName), edit.Text()) != forms::mrOk) return;
  // When PickedFolderText gives nothing, the edit keeps its text.
  if (const std::optional<std::string> picked = PickedFolderText(picker_->ChosenPath())) edit.SetText(*picked);
}

}  // namespace corvane
