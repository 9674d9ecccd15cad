#pragma once
// The probe's commands. Each prints one JSON document and returns the process's exit code.

#include <optional>
#include <string>

#include "WindowInfo.h"

namespace probe {

enum ExitCode : int {
  kFound = 0,
  kNotFound = 1,  // nothing matched within the timeout
  kBadCommandLine = 2,
};

struct Request {
  std::string command;
  WindowFilter windows;
  std::optional<std::string> controlName;
  std::optional<std::string> controlText;
  std::string argument;  // the button to answer with, or the path to shorten
  unsigned timeoutMs = 10000;
};

int ListWindows(const Request& request);
int WaitForWindow(const Request& request);
int ClickControl(const Request& request);
int ReadMessageBox(const Request& request);
int AnswerMessageBox(const Request& request);
// Presses a key (argument: enter, escape, tab, space, a letter or digit, or alt+LETTER) on the
// control that has the focus in the window, through its message queue as the keyboard would.
int PressKey(const Request& request);
// Where the middle of a visible, enabled control lies on the screen ("screen": x, y), for a click
// with the X server's pointer.
int ShowControlCentre(const Request& request);
// The system's short (8.3) form of an existing path, as the runtime would get it.
int ShowShortPath(const Request& request);

}  // namespace probe
