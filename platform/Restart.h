#pragma once
// Restarting Windows: on the NT family the process first enables its shutdown privilege. On the
// host the request goes to the machine's shell.log, and a restart's renames can be asked for.

namespace corvane::platform {

// Asks Windows to restart; a refused request (no token, privilege not granted) does nothing.
void RestartWindows();

// What Windows does at its next start with the moves and deletions delayed until then. The host
// does it on request; Windows does it only itself, so there this raises errCallNotImplemented's
// text.
void CarryOutPendingRenames();

}  // namespace corvane::platform
