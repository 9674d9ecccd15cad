#pragma once
// The host's simulated user (docs/machine.md, "The scripted user"): when a form waits for input,
// its state goes to screens.log and the next line of the answers file acts on it.

#include "platform/forms/Forms.h"

namespace corvane::forms::host {

// Records the form in screens.log and carries out the next queued action; with none left the
// user closes the window and false is returned. An action that cannot be carried out ends the
// run with exit code 1.
bool WaitForInput(TForm& form);

}  // namespace corvane::forms::host
