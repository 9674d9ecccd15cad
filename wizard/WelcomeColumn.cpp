/*
 * Decides which buttons are shown, then hands out their tops from the first position downwards.
 */
#include "wizard/WelcomeColumn.h"

#include "package/PackageHeader.h"

namespace corvane {
namespace {

constexpr int kFirstTop = 126;
constexpr int kStep = 35;

}  // namespace

TWelcomeColumn ArrangeWelcomeColumn(const TWelcomeColumnFlags& flags) {
  const std::uint8_t mode = flags.removableDriveMode;
  std::array<bool, kColumnButtons> shown{true, flags.readmePresent, true, true, true};
  TWelcomeColumn column;
  // Before the start only the readme button can be missing.
  if (flags.started) {
    shown[cbComponents] = mode == rdmNormalOrRemovable || (mode == rdmNormalOnly && flags.anySelectableComponent);
    shown[cbAdvanced] = mode != rdmRemovableOnly && flags.advancedOptions;
    if (mode == rdmRemovableOnly) column.driveButton = cbInstall;
    if (mode == rdmNormalOrRemovable) column.driveButton = cbComponents;
  }
  int top = kFirstTop;
  for (int button = 0; button < kColumnButtons; ++button) {
    // A hidden button uses up no step: without a readme before the start, the tops are 126, 161,
    // 196 and 231.
    if (!shown[button]) continue;
    column.tops[button] = top;
    top += kStep;
  }
  return column;
}

}  // namespace corvane
