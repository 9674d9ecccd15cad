#pragma once
// Whether a name from the package can only ever name one file inside the folder it is put in.

#include <string>

namespace corvane {

// False for "", ".", "..", names with a folder separator, a drive colon, a wildcard or another
// character Windows refuses, names that end in a dot or a blank (Windows drops those), and the
// device names (CON, NUL, COM1 ...), which open a device wherever they stand.
bool IsPlainFileName(const std::string& name);

}  // namespace corvane
