#pragma once
// The simulated Windows machine kept in a folder (docs/machine.md): machine.ini, registry.reg,
// drive_c/ and the other drives, dialogs.log, shell.log and the answers file. The machine is
// opened at the first platform call that needs it and used from one thread.

#include <memory>
#include <optional>
#include <string>

#include "platform/host/DiskSpace.h"
#include "platform/host/IniFile.h"
#include "platform/host/MachineConfig.h"
#include "platform/host/RegistryHandles.h"
#include "platform/host/RegistryStore.h"

namespace corvane::platform::host {

// Switches to the machine kept in `folder` (a Linux path), created with defaults when first used.
// Everything opened on the previous machine must be closed before.
void UseMachine(const std::string& folder);
// The absolute Linux path of the machine in use: UseMachine's folder, else $CORVANE_MACHINE, else
// ./machine.
std::string MachineFolder();

class Machine {
 public:
  // Opens the machine in the folder, giving it a default machine.ini, registry and folders when
  // it has none.
  explicit Machine(std::string folder);
  // Stores the free bytes: the count runs in memory while the machine is open.
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const std::string& Folder() const { return folder_; }
  // A file of the machine folder, such as "dialogs.log".
  std::string FilePath(const std::string& name) const { return folder_ + "/" + name; }
  const MachineConfig& Config() const { return config_; }

  // The Linux folder that is the root of the drive; nothing for a drive the machine lacks.
  std::optional<std::string> DriveRoot(char letter) const;
  // The remote drive whose unc is "\\server\share".
  std::optional<char> DriveOfUnc(const std::string& uncRoot) const;

  DiskSpace& Space() { return space_; }
  // Stores the free bytes that changed into machine.ini.
  void CommitSpace();

  RegistryStore& Registry();  // loaded at first use
  void SaveRegistry();
  RegistryHandles& RegistryKeys() { return registryHandles_; }

 private:
  void CreateMissingFolders();

  std::string folder_;
  IniFile ini_;
  MachineConfig config_;
  DiskSpace space_;
  std::optional<RegistryStore> registry_;
  RegistryHandles registryHandles_;
};

// The machine in use, opened at the first call.
Machine& CurrentMachine();

}  // namespace corvane::platform::host
