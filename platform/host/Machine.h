#pragma once
// The simulated Windows machine kept in a folder (docs/machine.md): machine.ini, registry.reg,
// drive_c/ and the other drives, dialogs.log, shell.log and the answers file. The machine is
// opened at the first platform call that needs it and used from one thread of each process;
// several processes may use one machine at once (MachineLock.h).

#include <memory>
#include <optional>
#include <string>

#include "platform/host/DiskSpace.h"
#include "platform/host/IniFile.h"
#include "platform/host/MachineConfig.h"
#include "platform/host/MachineLock.h"
#include "platform/host/RegistryFiles.h"
#include "platform/host/RegistryHandles.h"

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
  // Stores the free bytes (the count runs in memory while the machine is open) and folds the
  // registry's journal into registry.reg.
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const std::string& Folder() const { return folder_; }
  // Tells this opening of a machine from every other one in the process.
  std::uint64_t Serial() const { return serial_; }
  // A file of the machine folder, such as "dialogs.log".
  std::string FilePath(const std::string& name) const { return folder_ + "/" + name; }
  const MachineConfig& Config() const { return config_; }

  // The Linux folder that is the root of the drive; nothing for a drive the machine lacks or one
  // without its medium.
  std::optional<std::string> DriveRoot(char letter) const;
  // The remote drive whose unc is "\\server\share".
  std::optional<char> DriveOfUnc(const std::string& uncRoot) const;

  DiskSpace& Space() { return space_; }
  // When this process changed the free bytes since the last call, stores in machine.ini the
  // free and used values of the drives as they hold now.
  void CommitSpace();

  // Held around every read-modify-write of the machine's own files.
  MachineLock& Lock() { return lock_; }
  // Used through a RegistrySession.
  host::RegistryFiles& RegistryFiles() { return registryFiles_; }
  RegistryHandles& RegistryKeys() { return registryHandles_; }

 private:
  void CreateMissingFolders();
  // A drive whose free bytes follow its folder's contents (Z: is the Linux root: not measured).
  bool Measured(char letter) const { return letter != 'Z' && DriveRoot(letter).has_value(); }
  std::map<char, std::uint64_t> FreeSpaceNow();

  std::uint64_t serial_;
  std::string folder_;
  MachineLock lock_;
  IniFile ini_;
  MachineConfig config_;
  DiskSpace space_;
  host::RegistryFiles registryFiles_;
  RegistryHandles registryHandles_;
};

// The machine in use, opened at the first call.
Machine& CurrentMachine();

}  // namespace corvane::platform::host
