#pragma once
// Creating a target folder with every missing parent, or failing with the engine's folder error.

#include <string>

#include "package/MessageTable.h"

namespace corvane {

// Succeeds for an existing folder and for a drive root. Raises message 74 (with the reason when
// creating raised one) and message 70 when the folder cannot be created.
void ForceFolder(const TMessageTable& messages, const std::string& folder);

}  // namespace corvane
