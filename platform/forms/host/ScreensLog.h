#pragma once
// screens.log: one JSON line for each time a form waits for input.

#include "platform/forms/Forms.h"

namespace corvane::forms::host {

void AppendScreenRecord(TForm& form);

}  // namespace corvane::forms::host
