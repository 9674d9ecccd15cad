#pragma once
// Type-library registration through OLE automation (oleaut32). On the host a file that begins
// with the "MSFT" signature of a type library counts as one; the request is a line in the
// machine's shell.log.

#include <string>

namespace corvane::platform {

// LoadTypeLib and RegisterTypeLib with the texts in UTF-16; `helpFolder` becomes the library's
// help folder. Either call failing raises Exception with the system's text for its result.
void RegisterTypeLibraryFile(const std::string& path, const std::string& helpFolder);

}  // namespace corvane::platform
