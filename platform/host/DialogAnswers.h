#pragma once
// Who answers a message box on the host: the first line of the machine's answers file, else a
// person at the terminal, else the box's default button.

#include <string>
#include <vector>

namespace corvane::platform::host {

struct MessageBoxQuestion {
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;  // "ok", "cancel", "yes", "no", in the box's order
  std::size_t defaultButton = 0;     // index into buttons

  const std::string& DefaultAnswer() const { return buttons[defaultButton]; }
};

// Takes the answer from `answersPath` (consuming its first line) or the terminal. An answer that
// is not one of the box's buttons is reported on stderr and the default taken.
std::string ChooseAnswer(const std::string& answersPath, const MessageBoxQuestion& question);

}  // namespace corvane::platform::host
