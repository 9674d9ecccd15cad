#pragma once
// The host's simulated user. The machine's answers file holds, one a line and consumed in
// order, answers to message boxes ("ok", "yes", "no", "cancel") and actions on forms ("click
// BtnInstall", docs/machine.md). A box takes the next line when it is an answer, else a person
// at the terminal when the file is empty, else its default button.

#include <optional>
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

// Takes the answer from `answersPath` (consuming its first line when that is an answer) or the
// terminal. An answer that is not one of the box's buttons is reported on stderr and the default
// taken; an action line stays for the form that waits next.
std::string ChooseAnswer(const std::string& answersPath, const MessageBoxQuestion& question);

// One line of the answers file, split into its verb ("click", "ok", ...), the control it names
// ("BtnOK" or "FormDirSel.BtnOK"; empty for verbs without one) and the rest of the line after
// one blank, taken literally.
struct UserAction {
  std::string verb;
  std::string target;
  std::string argument;
  std::string line;  // as written, for messages
};

// True for "ok", "yes", "no" and "cancel" in any case: a line for a message box.
bool IsBoxAnswer(const std::string& line);
// Takes the next non-blank line (without its line end); nothing when none is left.
std::optional<UserAction> TakeUserAction(const std::string& answersPath);

}  // namespace corvane::platform::host
