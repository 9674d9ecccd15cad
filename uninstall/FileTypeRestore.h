#pragma once
// Undoing a file association: the class's description, icon and verb commands get back what they
// held before the product was first installed, as the log's record saved it, and the keys that
// are left empty by that go, the extension's key too when it only pointed at the emptied class.

#include "previous/PreviousLog.h"

namespace corvane {

// A value that no longer holds what the installation wrote was changed since (by the user or
// another product) and is left as it is.
void RestoreFileType(const TLoggedFileType& record);

}  // namespace corvane
