#pragma once
// Where the welcome buttons stand: a function of the package's choices alone, so the column's
// rules are tested without a form. The column always closes upwards with the exit button last.

#include <array>
#include <cstdint>
#include <optional>

namespace corvane {

enum TColumnButton { cbInstall, cbReadme, cbComponents, cbAdvanced, cbExit, kColumnButtons };

struct TWelcomeColumnFlags {
  bool readmePresent = false;
  bool started = false;  // startup ran: the rules of the removable-drive mode and the options apply
  std::uint8_t removableDriveMode = 0;
  bool anySelectableComponent = false;
  bool advancedOptions = false;
};

struct TWelcomeColumn {
  std::array<std::optional<int>, kColumnButtons> tops;  // nothing for a hidden button
  std::optional<TColumnButton> driveButton;              // the button that opens the drive screen
};

TWelcomeColumn ArrangeWelcomeColumn(const TWelcomeColumnFlags& flags);

}  // namespace corvane
