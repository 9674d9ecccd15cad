/*
 * Plays the user of a waiting form, one action per call of WaitForInput. The form is logged first,
 * then an action is taken from the answers file and Perform carries it out: on the form itself, on
 * the timers, or on the peer of the control that Target finds. Failures found here and
 * EScriptedAction thrown by a peer both end in Fail, which stops the process.
 */
#include "platform/forms/host/ScriptedUser.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>

#include "platform/forms/host/HeadlessPeer.h"
#include "platform/forms/host/HeadlessTimers.h"
#include "platform/forms/host/ScreensLog.h"
#include "platform/host/DialogAnswers.h"
#include "platform/host/JsonLines.h"
#include "platform/host/Machine.h"

namespace corvane::forms::host {
namespace {

using platform::host::UserAction;

constexpr int kExitScriptFailed = 1;
constexpr std::uint32_t kCloseCommand = 0xF060;  // SC_CLOSE

// Does not return, so callers use pointers and optionals after a failed check without a further
// branch.
[[noreturn]] void Fail(const UserAction& action, const std::string& why) {
  std::cerr << "corvane: answers file: \"" << platform::host::AnsiToUtf8(action.line) << "\": " << why << "\n";
  std::exit(kExitScriptFailed);
}

struct PressedKey {
  TKey key = 0;
  TShiftState shift = 0;
  char typed = 0;
};

// space, enter, escape, tab, one character, or alt+LETTER.
std::optional<PressedKey> ParseKey(const std::string& text) {
  static const std::map<std::string, TKey> named = {
      {"space", vkSpace}, {"enter", vkReturn}, {"escape", vkEscape}, {"tab", vkTab}};
  // Of the named keys, space alone carries a character; enter leaves it to the control to decide
  // whether a line break results.
  if (auto found = named.find(text); found != named.end())
    return PressedKey{found->second, 0, found->second == vkSpace ? ' ' : '\0'};
  if (text.size() == 1) {
    // Letters and digits have their upper-case ASCII code as virtual key: "a" gives key 'A' with
    // the character 'a'. Other characters, such as ".", give key 0 and just the character.
    const auto upper = static_cast<TKey>(std::toupper(static_cast<unsigned char>(text[0])));
    return PressedKey{std::isalnum(static_cast<unsigned char>(text[0])) ? upper : TKey{0}, 0, text[0]};
  }
  // The length of 5 allows a single letter or digit after "alt+": "alt+f" gives 'F' with ssAlt and
  // no character, while "alt+f4" is no key.
  if (text.size() == 5 && text.starts_with("alt+") && std::isalnum(static_cast<unsigned char>(text[4])))
    return PressedKey{static_cast<TKey>(std::toupper(static_cast<unsigned char>(text[4]))), ssAlt, 0};
  return std::nullopt;
}

// The control the action names, on the waiting form or ("FormName.ControlName") another one.
HeadlessPeer& Target(const UserAction& action, TForm& waiting) {
  if (action.target.empty()) Fail(action, "the action names no control");
  TForm* form = &waiting;
  std::string name = action.target;
  if (const auto dot = name.find('.'); dot != std::string::npos) {
    form = Application().FindForm(name.substr(0, dot));
    if (!form || !form->Showing()) Fail(action, "no form " + name.substr(0, dot) + " is shown");
    // Naming a second form is accepted just to report the mistake clearly; a control can be used
    // on the waiting form alone.
    if (form != &waiting) Fail(action, "the form " + form->Name() + " takes no input while " + waiting.Name() + " waits");
    name = name.substr(dot + 1);
  }
  TControl* control = form->FindControl(name);
  if (!control) Fail(action, form->Name() + " has no control " + name);
  if (!control->Visible()) Fail(action, name + " is hidden");
  if (!control->Enabled()) Fail(action, name + " is disabled");
  auto* peer = dynamic_cast<HeadlessPeer*>(control->Peer());
  if (!peer) Fail(action, name + " is not shown");
  return *peer;
}

void Perform(const UserAction& action, TForm& form) {
  const std::string& verb = action.verb;
  if (platform::host::IsBoxAnswer(verb)) Fail(action, "an answer, but no message box is open");
  if (verb == "close") return Application().HandleEvent([&] { form.Close(); });
  if (verb == "wait") {
    char* end = nullptr;
    const long milliseconds = std::strtol(action.target.c_str(), &end, 10);
    // Unread characters are an error, so "250ms" fails. The empty target needs its own test,
    // because strtol leaves end at the terminator there as well.
    if (action.target.empty() || *end != '\0' || milliseconds < 0) Fail(action, "wait takes a number of milliseconds");
    return RunTimers(static_cast<std::uint64_t>(milliseconds));
  }
  if (verb == "system-command") {
    char* end = nullptr;
    // Base 0 takes both notations: "0xF060" and "61536" are the same command.
    const unsigned long command = std::strtoul(action.target.c_str(), &end, 0);
    if (action.target.empty() || *end != '\0') Fail(action, "system-command takes a command number");
    return Application().HandleEvent([&] {
      // The form sees the command first; closing is the fallback when it returns false for the
      // close command.
      if (!form.SystemCommand(static_cast<std::uint32_t>(command)) && command == kCloseCommand) form.Close();
    });
  }
  if (verb == "hover") {
    TControl& control = Target(action, form).Control();
    return Application().HandleEvent([&] { Application().SetControlUnderMouse(&control); });
  }
  // Checked before Target, so that a misspelt verb is reported as such and not as a problem with
  // its control.
  if (verb != "click" && verb != "key" && verb != "text" && verb != "check" && verb != "uncheck" &&
      verb != "select" && verb != "click-state")
    Fail(action, "no such action");
  HeadlessPeer& peer = Target(action, form);
  if (verb == "click") return peer.Click();
  if (verb == "text") return peer.TypeText(action.argument);
  if (verb == "check" || verb == "uncheck") return peer.SetCheck(verb == "check");
  if (verb == "select") return peer.Select(action.argument);
  if (verb == "click-state") return peer.ClickState(action.argument);
  // The verb can only be "key" here, since the others have returned.
  const std::optional<PressedKey> pressed = ParseKey(action.argument);
  if (!pressed) Fail(action, "no such key: " + action.argument);
  peer.Key(pressed->key, pressed->shift, pressed->typed);
}

}  // namespace

bool WaitForInput(TForm& form) {
  // Logged before the action is taken, so the record shows the state the action meets, and the
  // last state is logged even when no action is left.
  AppendScreenRecord(form);
  platform::host::Machine& machine = platform::host::CurrentMachine();
  const std::optional<UserAction> action = platform::host::TakeUserAction(machine.FilePath("answers"));
  if (!action) {
    Application().HandleEvent([&] { form.Close(); });
    return false;
  }
  try {
    Perform(*action, form);
  } catch (const EScriptedAction& error) {
    // Peers throw when an action does not suit their control, such as typing into a read-only box;
    // here the error gains the script line it belongs to.
    Fail(*action, error.what());
  }
  return true;
}

}  // namespace corvane::forms::host
