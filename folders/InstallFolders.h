#pragma once
// The support DLL's install folders: records "KEY|display name|path|", the path optionally
// preceded by "*" for a shared location, each appended as a special folder.

#include <string>

#include "folders/SpecialFolders.h"

namespace corvane {

// A record that lacks one of its three "|" ends the text: its fields cannot be told apart, so it
// and whatever follows it add nothing. A record with a line break in a field adds nothing either,
// since the installation log keeps each field on a line of its own.
void AddInstallFolders(TSpecialFolders& folders, const std::string& text);

}  // namespace corvane
