#pragma once
// The component screen: the tree of components with their check states, the description of the
// component chosen in it, the details of what each one installs, and the space line.

#include <cstdint>
#include <functional>
#include <optional>

#include "package/MessageTable.h"
#include "package/TesselTypes.h"
#include "wizard/DiskSpace.h"
#include "wizard/Gradient.h"
#include "wizard/SetupControls.h"

namespace corvane {

struct TComponentScreenContext {
  TSetupControls& controls;
  const TMessageTable& messages;
  TPackageSections& sections;  // the selection changes
  const bool& removableDrivePath;
  const TWindowGradient& gradient;  // the details checkbox lies on it
  // The target drive's facts for a required total; nothing when the target folder names no drive.
  std::function<std::optional<TDiskSpaceFacts>(std::uint64_t required)> measureTargetDrive;
};

// Plain: the components the user may change. Extended (the advanced and the removable-drive
// ways): every component with something to install, and the details checkbox.
enum class TComponentVariant { Plain, Extended };

class TComponentScreen {
 public:
  // Wires the tree's and the details checkbox's events.
  explicit TComponentScreen(TComponentScreenContext context);

  // Opening the screen takes a copy of the selection for Back.
  void Show(TComponentVariant variant);
  // Leaving either way; the selection stays as the user left it.
  void Hide();
  // Back: every component's selection as it was when the screen opened.
  void UndoSelection();

  // Recomputes the required flags, then the check state of every listed component.
  void UpdateRequiredComponents();
  // Counts the bytes that the chosen components need, writes the count and its share of the
  // target drive's free space on the space line, and returns it.
  std::uint64_t UpdateSpaceLabel();

 private:
  void BuildComponentTree(bool onlySelectable);
  void SelectFirstComponent();
  void Toggle(const forms::TTreeNode& node);
  void TreeComponentsMouseDown(int x, int y);
  void TreeComponentsKeyDown(forms::TKey& key);
  void TreeComponentsChange(const forms::TTreeNode* node);
  void CheckComponentsDetailClick();
  void AddComponentDetails(forms::TTreeNode& node, const TComponentFolder& folder);
  void AddItemNodes(forms::TTreeNode& node, const TComponentFolder& folder);

  TComponentScreenContext context_;
  bool detailsBuilt_ = false;  // since the tree was last built
};

}  // namespace corvane
