#pragma once
// The drive screen of an installation onto a removable drive: the list of drives, the option to
// list every drive, and the folder on the chosen drive.

#include <optional>
#include <string>

#include "package/MessageTable.h"
#include "package/PackageHeader.h"
#include "wizard/Gradient.h"
#include "wizard/SetupControls.h"

namespace corvane {

struct TDriveScreenContext {
  TSetupControls& controls;
  const TMessageTable& messages;
  const TPackageHeader& header;  // the all-drives option and the folder proposed on the drive
  const TWindowGradient& gradient;
};

class TDriveScreen {
 public:
  explicit TDriveScreen(TDriveScreenContext context);

  // Fills the list and selects its first drive (with every drive listed when no removable drive
  // is there and the option is offered), proposes the folder unless the user typed one on an
  // earlier visit, and shows the screen with Back, Proceed and Abort.
  void Show();
  // The screen's own controls; Back, Proceed and Abort stay for the next screen to decide.
  void Hide();

  // The selected drive with the typed folder below it; nothing when no drive is selected.
  std::optional<std::string> ChosenFolder() const;

 private:
  void FillDriveList();
  void CheckAllDrivesClick();
  void SetColumnCaptions();

  TDriveScreenContext context_;
};

}  // namespace corvane
