#pragma once
// The folder screen of the advanced options: one row per special folder, each an edit with its
// path and a "..." button that opens the folder picker on it. Proceed takes the rows' folders
// only when every one of them is usable.

#include <memory>
#include <vector>

#include "folders/SpecialFolders.h"
#include "package/MessageTable.h"
#include "wizard/DirSel.h"
#include "wizard/ScreenRows.h"
#include "wizard/SetupControls.h"

namespace corvane {

struct TFolderScreenContext {
  forms::TForm& form;  // the picker's owner and font
  TSetupControls& controls;
  const TMessageTable& messages;
  TSpecialFolders& folders;
  TScreenRows& rows;
};

class TFolderScreen {
 public:
  explicit TFolderScreen(TFolderScreenContext context);
  ~TFolderScreen();

  // One row per special folder from a third of the window's width, below the welcome lines, and
  // Back, Proceed and Abort.
  void Show();
  // Frees the rows: what was typed and not taken by Proceed is lost.
  void Hide();

  // Cleans each row's text and shows it again; stores the folders in order up to the first one
  // that is not usable, which gets the focus and a box that names it. True when all were stored.
  bool StoreFolders();

 private:
  void Browse(std::size_t row);

  TFolderScreenContext context_;
  std::vector<TFolderRow> rows_;  // in the folders' order while the screen is shown
  std::unique_ptr<TFormDirSel> picker_;  // made at the first browse, kept for the next
};

}  // namespace corvane
