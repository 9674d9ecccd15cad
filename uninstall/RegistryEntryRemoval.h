#pragma once
// The log's registry entries and the product's registration, removed.

#include <string>

#include "uninstall/RegistryCleanup.h"

namespace corvane {

// One line of the log's registry section: a key path, a tab, and a value name ("(Default)" in any
// case for the default value) or "*" for the key with everything below it. The keys this leaves
// empty go as well. A line that is not of that form is Missing: nothing it could name is touched.
TRemoval RemoveLoggedRegistryEntry(const std::string& entry);

// The product's key in the list of installed programs and its log's value under the installer's
// key, whatever the log's registry section still named of them.
void RemoveRegistration(const std::string& productName);

}  // namespace corvane
