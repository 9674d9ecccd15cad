/*
 * Each command turns a Request into a search for a window or control, acts on the hit and prints
 * one JSON document with an exit code. Commands that act on windows poll through WaitFor until the
 * target shows up or the time is over, while listing windows and shortening a path look just once.
 * Clicks, answers and keys are posted, not sent, so the probe describes its target without waiting
 * for the program to react.
 */
#include "Commands.h"

#include <cctype>
#include <cstdio>

#include "Text.h"

namespace probe {
namespace {

using nlohmann::json;

// Hands the exit code back so that a command can end in a single return; NotFound takes the same
// way out.
int Print(const json& document, int exitCode) {
  std::puts(document.dump(2).c_str());
  std::fflush(stdout);
  return exitCode;
}

int NotFound(const std::string& what) { return Print({{"error", what + " not found"}}, kNotFound); }

// Polls `find` until it yields a window or the timeout has passed.
template <class Find>
HWND WaitFor(unsigned timeoutMs, Find find) {
  // The search runs before the clock is checked, so a timeout of 0 still looks once. With 250 ms
  // and quick searches it looks at about 0, 100, 200 and 300 ms, and a hit in that last look still
  // counts.
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    if (HWND window = find()) return window;
    if (GetTickCount64() >= deadline) return nullptr;
    Sleep(100);
  }
}

HWND FirstWindow(const WindowFilter& filter) {
  std::vector<HWND> windows = TopLevelWindows(filter);
  return windows.empty() ? nullptr : windows.front();
}

// A criterion that is not set matches anything; set ones must both hold. A button labelled "&Next"
// is found as "&Next" and as "Next".
bool ControlMatches(HWND control, const Request& request) {
  if (request.controlName && ControlNameOf(control) != *request.controlName) return false;
  if (request.controlText) {
    std::string text = TextOf(control);
    if (text != *request.controlText && WithoutAccelerators(text) != *request.controlText) return false;
  }
  return true;
}

// A control the user could click now: shown and enabled, in a shown window.
HWND ClickableControl(const Request& request) {
  // If several controls match, the first in enumeration order is taken.
  for (HWND window : TopLevelWindows(request.windows))
    for (HWND control : ChildWindows(window))
      if (IsWindowVisible(control) && IsWindowEnabled(control) && ControlMatches(control, request)) return control;
  return nullptr;
}

// The title is left open, so any visible top-level window of this class counts as a message box.
WindowFilter MessageBoxes() { return {kDialogClass, std::nullopt, true}; }

struct KeyStroke {
  WPARAM key = 0;
  bool alt = false;
};

// Letters and digits have their upper-case ASCII code as virtual key, so "alt+n" gives alt and
// 'N'. Names are matched in lower case only: "Enter" is neither a known name nor a single
// character and yields nothing. A key of 0 means that nothing matched.
std::optional<KeyStroke> ParseKey(std::string text) {
  KeyStroke stroke;
  if (text.rfind("alt+", 0) == 0) {
    stroke.alt = true;
    text = text.substr(4);
  }
  static const std::pair<const char*, WPARAM> kNamed[] = {
      {"enter", VK_RETURN}, {"escape", VK_ESCAPE}, {"tab", VK_TAB}, {"space", VK_SPACE}};
  for (const auto& [name, key] : kNamed)
    if (text == name) stroke.key = key;
  // The casts matter because the character functions are undefined for negative char values.
  if (text.size() == 1 && std::isalnum(static_cast<unsigned char>(text[0])))
    stroke.key = static_cast<WPARAM>(std::toupper(static_cast<unsigned char>(text[0])));
  if (stroke.key == 0) return std::nullopt;
  return stroke;
}

// The control with the keyboard focus in the window's thread (GetFocus sees only its own thread).
HWND FocusedControl(HWND window) {
  GUITHREADINFO info{};
  // The call fails unless the size is filled in first.
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  // Without a focused control the keys go to the window itself.
  return info.hwndFocus ? info.hwndFocus : window;
}

}  // namespace

// With no match this prints an empty array, not an error object, and still returns kNotFound.
int ListWindows(const Request& request) {
  json windows = json::array();
  for (HWND window : TopLevelWindows(request.windows)) windows.push_back(DescribeWindow(window));
  return Print(windows, windows.empty() ? kNotFound : kFound);
}

int WaitForWindow(const Request& request) {
  // The copy forces visible windows, whatever the request says.
  WindowFilter shown = request.windows;
  shown.visibleOnly = true;
  HWND window = WaitFor(request.timeoutMs, [&] { return FirstWindow(shown); });
  return window ? Print(DescribeWindow(window), kFound) : NotFound("window");
}

int ClickControl(const Request& request) {
  Request shown = request;
  shown.windows.visibleOnly = true;
  HWND control = WaitFor(request.timeoutMs, [&] { return ClickableControl(shown); });
  if (!control) return NotFound("visible, enabled control");
  // Posted, so that a box the click opens does not hold the probe up.
  PostMessageW(control, BM_CLICK, 0, 0);
  return Print(DescribeControl(control), kFound);
}

int ReadMessageBox(const Request& request) {
  HWND box = WaitFor(request.timeoutMs, [] { return FirstWindow(MessageBoxes()); });
  return box ? Print(DescribeMessageBox(box), kFound) : NotFound("message box");
}

int AnswerMessageBox(const Request& request) {
  HWND box = WaitFor(request.timeoutMs, [] { return FirstWindow(MessageBoxes()); });
  if (!box) return NotFound("message box");
  // Only the box is waited for; a button it lacks is reported at once.
  HWND button = MessageBoxButton(box, request.argument);
  if (!button) return NotFound("button " + request.argument);
  // Described before the answer is posted, since the box may be gone right after it.
  json described = DescribeMessageBox(box);
  // This is the message a box gets from its own button when that is clicked.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
  return Print(described, kFound);
}

int PressKey(const Request& request) {
  const std::optional<KeyStroke> stroke = ParseKey(request.argument);
  if (!stroke) return Print({{"error", "no such key: " + request.argument}}, kBadCommandLine);
  WindowFilter shown = request.windows;
  shown.visibleOnly = true;
  HWND window = WaitFor(request.timeoutMs, [&] { return FirstWindow(shown); });
  if (!window) return NotFound("window");
  HWND target = FocusedControl(window);
  if (!target) return NotFound("focused control");
  // Bit 29 of the key data: the Alt key is down.
  const LPARAM altDown = stroke->alt ? (1 << 29) : 0;
  PostMessageW(target, stroke->alt ? WM_SYSKEYDOWN : WM_KEYDOWN, stroke->key, 1 | altDown);
  // The 1 is the repeat count. On release bits 30 and 31 are set as well: the key was down and is
  // now going up. With Alt the low 32 bits are 0x20000001 for the press and 0xE0000001 for the
  // release.
  PostMessageW(target, stroke->alt ? WM_SYSKEYUP : WM_KEYUP, stroke->key, 1 | altDown | (3u << 30));
  return Print(DescribeControl(target), kFound);
}

int ShowControlCentre(const Request& request) {
  Request shown = request;
  shown.windows.visibleOnly = true;
  HWND control = WaitFor(request.timeoutMs, [&] { return ClickableControl(shown); });
  if (!control) return NotFound("visible, enabled control");
  RECT rect{};
  GetClientRect(control, &rect);
  // Client coordinates start at 0, so an 80 by 24 control gives 40, 12, which is then moved to
  // screen coordinates.
  POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ClientToScreen(control, &centre);
  json described = DescribeControl(control);
  described["screen"] = {{"x", centre.x}, {"y", centre.y}};
  return Print(described, kFound);
}

int ShowShortPath(const Request& request) {
  char shortPath[MAX_PATH + 1];
  // The argument is still in the ANSI code page, as this call needs it. It returns 0 on failure,
  // the length without the terminator on success, and the needed size if the buffer is too small,
  // which the upper bound catches.
  const DWORD length = GetShortPathNameA(request.argument.c_str(), shortPath, sizeof shortPath);
  if (length == 0 || length > MAX_PATH) return NotFound("path " + Utf8FromAnsi(request.argument));
  return Print({{"path", Utf8FromAnsi(request.argument)}, {"short", Utf8FromAnsi(shortPath)}}, kFound);
}

}  // namespace probe
