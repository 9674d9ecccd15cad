/*
 * Gathers what the commands need to know about windows of other processes and shapes it as JSON.
 * Windows are enumerated into vectors first and then filtered or described, and a window's
 * description contains that of each control below it. Texts are asked for with a time limit, so a
 * program that hangs costs time but does not block the probe for good.
 */
#include "WindowInfo.h"

#include <algorithm>
#include <array>
#include <utility>

#include <commctrl.h>

#include "ListViewRows.h"
#include "Text.h"

namespace probe {
namespace {

using nlohmann::json;

// The command ids of message box buttons and the names tests use for them.
constexpr std::array<std::pair<int, const char*>, 7> kBoxButtons{{
    {IDOK, "OK"},
    {IDCANCEL, "Cancel"},
    {IDABORT, "Abort"},
    {IDRETRY, "Retry"},
    {IDIGNORE, "Ignore"},
    {IDYES, "Yes"},
    {IDNO, "No"},
}};

// The right and bottom edges lie just outside: left 10 and right 90 make a width of 80.
json RectJson(const RECT& rect) {
  return {{"left", rect.left}, {"top", rect.top}, {"width", rect.right - rect.left}, {"height", rect.bottom - rect.top}};
}

// The vector travels through the callback's one free parameter, and TRUE keeps the enumeration
// going.
BOOL CALLBACK Collect(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

// A tree's rows from the top as the window shows them, each with its state image. The messages
// carry no pointers, so they work across processes; the texts would need the other's memory.
void AddTreeRows(HWND tree, json& described) {
  json rows = json::array();
  auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
  for (; item; item = reinterpret_cast<HTREEITEM>(
                   SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)))) {
    const auto state = static_cast<UINT>(
        SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK));
    // The state image's index sits in bits 12 to 15, so 0x2000 is image 2 and 0 means no image.
    rows.push_back({{"stateImage", (state & TVIS_STATEIMAGEMASK) >> 12}});
  }
  described["rows"] = rows;
  described["itemHeight"] = SendMessageA(tree, TVM_GETITEMHEIGHT, 0, 0);
}

}  // namespace

std::string ClassOf(HWND window) {
  wchar_t name[256];
  int length = GetClassNameW(window, name, 256);
  // A failed call leaves a length of 0 and so an empty name.
  return Utf8FromWide({name, static_cast<std::size_t>(length > 0 ? length : 0)});
}

// GetWindowText gives only the caption a window of another process was created with, not what
// an edit holds since; WM_GETTEXT asks the window itself.
std::string TextOf(HWND window) {
  constexpr UINT kFlags = SMTO_ABORTIFHUNG | SMTO_BLOCK;
  constexpr UINT kTimeoutMs = 2000;
  DWORD_PTR length = 0;
  // A window that does not reply in time yields an empty text. Two messages are sent, so one text
  // can take up to about four seconds.
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, kFlags, kTimeoutMs, &length)) return "";
  // The size given with WM_GETTEXT includes the terminator, hence one more than the length.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), kFlags, kTimeoutMs,
                           &copied))
    return "";
  // The text may change between the two messages, so the smaller of both lengths counts.
  text.resize(std::min<std::size_t>(copied, length));
  return Utf8FromWide(text);
}

std::string ControlNameOf(HWND window) {
  // The property holds a number from the global atom table, not a pointer, which is why the name
  // can be read from another process. A window without the property has an empty name.
  auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(GetPropW(window, L"CorvaneName")));
  if (!atom) return "";
  wchar_t name[256];
  UINT length = GlobalGetAtomNameW(atom, name, 256);
  return Utf8FromWide({name, length});
}

// Criteria that are not set let every window pass. The title comes last, so a window turned away
// earlier is not sent a message.
bool WindowFilter::Matches(HWND window) const {
  if (visibleOnly && !IsWindowVisible(window)) return false;
  if (className && ClassOf(window) != *className) return false;
  return !title || TextOf(window) == *title;
}

std::vector<HWND> TopLevelWindows(const WindowFilter& filter) {
  std::vector<HWND> all, matching;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&all));
  for (HWND window : all)
    if (filter.Matches(window)) matching.push_back(window);
  return matching;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> children;
  // This reaches nested children too, so controls inside panels appear in the same flat list.
  EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&children));
  return children;
}

bool IsDefaultButton(HWND control) {
  // The button type is a number in the low bits, not a flag of its own, so it is masked out and
  // compared whole.
  return ClassOf(control) == "Button" && (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The focus of another process's window is known only through the window's thread.
HWND FocusOfThreadOf(HWND window) {
  GUITHREADINFO threadInfo{};
  threadInfo.cbSize = sizeof threadInfo;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &threadInfo) ? threadInfo.hwndFocus : nullptr;
}

json DescribeControl(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // Turns screen coordinates into the parent's, treating the rectangle as two points. A control at
  // 110, 220 in a parent whose client area starts at 100, 200 ends up at 10, 20.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  json described = {{"class", ClassOf(control)},
                    {"text", TextOf(control)},
                    {"name", ControlNameOf(control)},
                    {"id", GetDlgCtrlID(control)},
                    {"visible", IsWindowVisible(control) != 0},
                    {"enabled", IsWindowEnabled(control) != 0},
                    {"default", IsDefaultButton(control)},
                    {"focused", control == FocusOfThreadOf(control)},
                    {"rect", RectJson(rect)},
                    {"clientOrigin", {{"x", origin.x}, {"y", origin.y}}}};
  if (ClassOf(control) == WC_TREEVIEWA) AddTreeRows(control, described);
  // Adds the list view's rows and selection beside the common fields.
  if (ClassOf(control) == kListViewClass) described.update(DescribeListViewRows(control));
  return described;
}

json DescribeWindow(HWND window) {
  RECT rect, client;
  GetWindowRect(window, &rect);
  GetClientRect(window, &client);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  json controls = json::array();
  for (HWND child : ChildWindows(window)) controls.push_back(DescribeControl(child));
  // The handle is given as a number, since JSON has no pointers. The client area starts at 0, so
  // its right and bottom are its width and height.
  return {{"handle", reinterpret_cast<std::uintptr_t>(window)},
          {"process", process},
          {"class", ClassOf(window)},
          {"title", TextOf(window)},
          {"visible", IsWindowVisible(window) != 0},
          {"rect", RectJson(rect)},
          {"client", {{"width", client.right}, {"height", client.bottom}}},
          {"controls", controls}};
}

json DescribeMessageBox(HWND box) {
  // The first static control with a text counts as the message; one without text, such as an icon,
  // is passed over.
  std::string text;
  for (HWND child : ChildWindows(box))
    if (ClassOf(child) == "Static" && text.empty()) text = TextOf(child);
  json buttons = json::array();
  // Buttons are found by command id and listed in the table's order, not as they stand on the
  // screen.
  for (const auto& [id, name] : kBoxButtons)
    if (GetDlgItem(box, id)) buttons.push_back(name);
  return {{"caption", TextOf(box)}, {"text", text}, {"buttons", buttons}};
}

HWND MessageBoxButton(HWND box, const std::string& name) {
  // The name is looked up in the table, not in the labels, so it also works where the system
  // translates them. Null means either an unknown name or a box without that button.
  for (const auto& [id, buttonName] : kBoxButtons)
    if (name == buttonName) return GetDlgItem(box, id);
  return nullptr;
}

}  // namespace probe
