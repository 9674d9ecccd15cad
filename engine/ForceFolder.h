#pragma once
// Creating a target folder with every missing parent, or failing with the engine's folder error.

#include <string>

#include "package/MessageTable.h"

namespace corvane {

// Succeeds for an existing folder and for a drive root. Raises message 74 (with the reason when
// creating raised one) and message 70 when the folder cannot be created, and for a folder that is
// not an absolute path (a placeholder left unexpanded, a path without drive): every file,
// shortcut and web shortcut gets its folder here, so nothing is written relative to the current
// folder.
void ForceFolder(const TMessageTable& messages, const std::string& folder);

}  // namespace corvane
