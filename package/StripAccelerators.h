#pragma once
// Removing accelerator marks from a button caption that is reused as a message box's text.

#include <string>

namespace corvane {

// "&Install" becomes "Install" and "&&" a single "&"; double-byte characters are passed over
// whole. On a Far East system a "(&X)" after other text is removed entirely.
std::string StripAccelerators(const std::string& text);

}  // namespace corvane
