#pragma once
// What a fresh machine starts with: a Windows 10 system for user "user" with drive C:.

#include <string>
#include <vector>

#include "platform/host/MachineConfig.h"
#include "platform/host/RegistryStore.h"

namespace corvane::platform::host {

std::string DefaultMachineIni();
// ProgramFilesDir, the Shell Folders of the user and of all users, SharedDLLs, Session Manager.
RegistryStore DefaultRegistry(const MachineConfig& config);
// The folders that the default registry names, which a fresh machine has.
std::vector<std::string> DefaultRegistryFolders(const MachineConfig& config);

}  // namespace corvane::platform::host
