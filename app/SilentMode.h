#pragma once
// The installation without the wizard: the same reads as the wizard's start, the form never
// shown, then the installation driver with the package's default choices.

#include "wizard/SetupMain.h"

namespace corvane {

// `form` has been created (FormCreate); the entry point ends the program when this returns.
void RunSilent(TFormSetup& form);

}  // namespace corvane
