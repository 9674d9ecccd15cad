#include "platform/forms/win32/Win32Forms.h"

#include <commctrl.h>

namespace corvane::forms::win32 {

// One registration covers every class the layer uses.
const char* CommonControlClass(const char* name) {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)registered;
  return name;
}

}  // namespace corvane::forms::win32
