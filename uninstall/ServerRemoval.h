#pragma once
// Unregistering the servers an installation registered, before their files go: type libraries
// through OLE automation, every other file by the system's self-registration program.

#include <string>

namespace corvane {

// A file that is gone or fails to unregister is passed over.
void UnregisterLoggedServer(const std::string& path);

}  // namespace corvane
