/*
 * Answers a message box without drawing one. ShowMessageBox unpacks the type bits into buttons,
 * icon and default button, lets ChooseAnswer pick a button, records box and answer in dialogs.log
 * and returns the button's id. The lower-case button words tie the steps together: ButtonsOf
 * supplies them, ChooseAnswer returns one of them and ResultOf looks it up.
 */
#include "platform/Dialogs.h"

#include <iostream>
#include <map>

#include "platform/host/DialogAnswers.h"
#include "platform/host/JsonLines.h"
#include "platform/host/Machine.h"

namespace corvane::platform {

using namespace host;

namespace {

// The type packs its choices into separate groups of four bits: buttons in bits 0 to 3, icon in 4
// to 7, default button in 8 to 11.
constexpr std::uint32_t kButtonsMask = 0x0F;
constexpr std::uint32_t kIconMask = 0xF0;
constexpr std::uint32_t kDefaultButtonMask = 0xF00;

struct ButtonSet {
  const char* name;
  std::vector<std::string> buttons;
};

ButtonSet ButtonsOf(std::uint32_t type) {
  switch (type & kButtonsMask) {
    case mbOkCancel: return {"okcancel", {"ok", "cancel"}};
    case mbYesNoCancel: return {"yesnocancel", {"yes", "no", "cancel"}};
    case mbYesNo: return {"yesno", {"yes", "no"}};
    default: return {"ok", {"ok"}};
  }
}

const char* IconOf(std::uint32_t type) {
  switch (type & kIconMask) {
    case mbIconError: return "error";
    case mbIconQuestion: return "question";
    case mbIconWarning: return "warning";
    case mbIconInformation: return "information";
    default: return "none";
  }
}

// The first button unless mbDefButton2/3 names one the box has.
std::size_t DefaultButtonOf(std::uint32_t type, std::size_t buttonCount) {
  // Dividing by mbDefButton2 turns the bits into an index: mbDefButton3 gives 2, which a yes/no
  // box lacks, so its first button becomes the default.
  const std::size_t index = (type & kDefaultButtonMask) / mbDefButton2;
  return index < buttonCount ? index : 0;
}

// The terminal sees every error box as one line, so a script learns why a run ended without
// reading dialogs.log.
void ReportErrorBox(const MessageBoxQuestion& question, const std::string& answer) {
  std::string text = AnsiToUtf8(question.text);
  for (char& c : text) if (c == '\r' || c == '\n') c = ' ';
  std::cerr << "corvane: " << AnsiToUtf8(question.caption) << ": " << text;
  if (question.buttons.size() > 1) std::cerr << " [" << answer << "]";
  std::cerr << "\n";
}

int ResultOf(const std::string& answer) {
  static const std::map<std::string, int> results = {{"ok", idOk}, {"cancel", idCancel}, {"yes", idYes}, {"no", idNo}};
  // at() throws for an unknown word, so a button added to ButtonsOf needs an entry here too.
  return results.at(answer);
}

}  // namespace

int ShowMessageBox(WindowHandle, const std::string& text, const char* caption, std::uint32_t type) {
  Machine& machine = CurrentMachine();
  const ButtonSet set = ButtonsOf(type);
  MessageBoxQuestion question{caption ? caption : "Error", text, set.buttons, 0};
  question.defaultButton = DefaultButtonOf(type, question.buttons.size());
  const std::string answer = ChooseAnswer(machine.FilePath("answers"), question);
  // Logged after the answer is known, so a box at which ChooseAnswer ends the program leaves no
  // entry.
  AppendJsonLine(machine.FilePath("dialogs.log"), {{"caption", question.caption},
                                                   {"text", question.text},
                                                   {"buttons", set.name},
                                                   {"icon", IconOf(type)},
                                                   {"answer", answer}});
  if ((type & kIconMask) == mbIconError) ReportErrorBox(question, answer);
  return ResultOf(answer);
}

}  // namespace corvane::platform
