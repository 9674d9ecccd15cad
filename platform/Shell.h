#pragma once
// Asking the shell to open or start something. On Windows ShellExecuteA; on the host a line in
// the machine's shell.log instead.

#include <string>

#include "platform/Dialogs.h"

namespace corvane::platform {

// How the window that the shell opens is shown, with the Windows values.
enum TShowCommand : int { swShowNormal = 1, swShowMaximized = 3, swShow = 5 };

// Acts on a document, folder, program or web address: `verb` "open", or "" for the file's default
// action; empty `parameters` and `folder` pass none. `owner` is the window that the shell's own
// messages belong to. Returns whether the shell took the request.
bool ShellExecuteFile(const std::string& verb, const std::string& file, const std::string& parameters,
                      const std::string& folder, WindowHandle owner, TShowCommand show = swShow);

inline bool ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder,
                      WindowHandle owner = 0, TShowCommand show = swShow) {
  return ShellExecuteFile("open", file, parameters, folder, owner, show);
}

}  // namespace corvane::platform
