#pragma once
// The file-type screen of the advanced options: a checkbox per file type of the package, checked
// when the installation is to associate it. The types known only from an earlier installation
// are carried over as they are and get none.

#include <vector>

#include "package/MessageTable.h"
#include "package/TesselTypes.h"
#include "wizard/ScreenRows.h"
#include "wizard/SetupControls.h"

namespace corvane {

struct TFileTypeScreenContext {
  TSetupControls& controls;
  const TMessageTable& messages;
  std::vector<TListEntry<TFileType>>& fileTypes;
  TScreenRows& rows;
};

// Whether the screen has a checkbox to show.
bool AnyChoosableFileType(const std::vector<TListEntry<TFileType>>& fileTypes);

class TFileTypeScreen {
 public:
  explicit TFileTypeScreen(TFileTypeScreenContext context) : context_(context) {}

  // The heading, then the checkboxes indented below it, and Back, Proceed and Abort.
  void Show();
  // Frees the checkboxes without taking their states.
  void Hide();
  // Each checkbox's state becomes its file type's choice.
  void StoreChoices();

 private:
  TFileTypeScreenContext context_;
  std::vector<std::pair<forms::TCheckBox*, TFileType*>> boxes_;
};

}  // namespace corvane
