#pragma once
// What the probe reads from windows: top-level windows, their controls, and message boxes.

#include <windows.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace probe {

std::string ClassOf(HWND window);
std::string TextOf(HWND window);
// The Name() of a runtime control, kept as a global atom in its "CorvaneName" window property.
std::string ControlNameOf(HWND window);

// Which top-level windows a command is about; an absent criterion matches every window.
struct WindowFilter {
  std::optional<std::string> className;
  std::optional<std::string> title;
  bool visibleOnly = false;
  bool Matches(HWND window) const;
};

std::vector<HWND> TopLevelWindows(const WindowFilter& filter);
std::vector<HWND> ChildWindows(HWND parent);

// Class, title, visibility, rectangles and the child controls.
nlohmann::json DescribeWindow(HWND window);
// Class, text, control name, id, visibility, enabled state, whether it is the default button and
// whether it has the focus, and the rectangle in the parent's client coordinates; a list view's
// rows and selected row.
nlohmann::json DescribeControl(HWND control);

// A message box: a dialog of class "#32770".
inline constexpr const char* kDialogClass = "#32770";
// Caption, the text of its static control and the names of its buttons ("OK", "Yes", ...).
nlohmann::json DescribeMessageBox(HWND box);
// The button of a message box by its name ("OK", "Cancel", "Yes", "No"); null when it has none.
HWND MessageBoxButton(HWND box, const std::string& name);

}  // namespace probe
