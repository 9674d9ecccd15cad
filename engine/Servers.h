#pragma once
// The server phase: registers the files marked for registration once every file is installed,
// type libraries through OLE automation and every other file by the system's self-registration
// program, and writes the log's server section.

#include <string>

#include "engine/InstallationContext.h"

namespace corvane {

// Registers each path of the register list in order; every error of one path is ignored and
// leaves it out of the log, a failure inside the system's own code (a structured exception) too.
// Ends the section with "%%%".
void RegisterServers(TInstallationContext& context);

// Whether the path names a type library (".tlb" in any case), which OLE automation registers.
bool IsTypeLibrary(const std::string& path);

// Runs "regsvr32 /s" with the quoted path and waits for it. Returns whether it could be started;
// a path holding a double quote is refused, since it would end the quoting.
bool RegisterServer(const std::string& path);
// The same with "regsvr32 /u /s", which undoes the registration.
bool UnregisterServer(const std::string& path);

// Registers the type library with its folder as help folder; raises "An error occurred while
// trying to register the type library <path>:" and the reason.
void RegisterTypeLibrary(const std::string& path);

}  // namespace corvane
