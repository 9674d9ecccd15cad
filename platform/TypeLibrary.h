#pragma once
// Type-library registration through OLE automation (oleaut32). On the host a file counts as a
// type library when it passes the checks the system's loader makes of an MSFT file (its header,
// its segment directory and the tables that names, all inside the file); the request is a line
// in the machine's shell.log.

#include <string>

namespace corvane::platform {

// LoadTypeLib and RegisterTypeLib with the texts in UTF-16; `helpFolder` becomes the library's
// help folder. Either call failing raises Exception with the system's text for its result. The
// system's loader may also fail inside itself on a damaged file (Wine's raises a breakpoint):
// callers that must survive one guard the call (platform/GuardedCall.h).
void RegisterTypeLibraryFile(const std::string& path, const std::string& helpFolder);
// LoadTypeLib, then UnRegisterTypeLib with the library's own identity, version, locale and
// system kind; fails as RegisterTypeLibraryFile does.
void UnregisterTypeLibraryFile(const std::string& path);

}  // namespace corvane::platform
