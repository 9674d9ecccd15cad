#pragma once
// Restarting Windows: on the NT family the process first enables its shutdown privilege. On the
// host the request goes to the machine's shell.log.

namespace corvane::platform {

// Asks Windows to restart; a refused request (no token, privilege not granted) does nothing.
void RestartWindows();

}  // namespace corvane::platform
