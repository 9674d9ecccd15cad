#pragma once
// What the system's type-library loader checks of an MSFT file before it trusts it: the header,
// the segment directory that follows it, and every table that directory names lying inside the
// file. A loader that trusts a file failing any of these reads outside it (Wine's stops in the
// debugger), so the host treats such a file as no type library at all.

#include "platform/Files.h"

namespace corvane::platform::host {

// Whether the file, read from its start, is a type library a loader can take. Read errors raise
// EInOutError.
bool IsLoadableTypeLibrary(File& file);

}  // namespace corvane::platform::host
