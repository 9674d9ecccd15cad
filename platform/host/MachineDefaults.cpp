/*
 * Builds the contents of a new machine: the text of its machine.ini, its first registry and the
 * list of folders to go with it. The registry and the folder list both come from FolderValues, so
 * every path written as a registry value is also in the list. Of the configuration only the user
 * name matters here; the drive is C: throughout.
 */
#include "platform/host/MachineDefaults.h"

#include "platform/Registry.h"

namespace corvane::platform::host {

namespace {

constexpr const char* kCurrentVersion = "Software\\Microsoft\\Windows\\CurrentVersion";

struct FolderValue {
  Hive hive;
  std::string key;
  std::string name;
  std::string path;
};

// Where Windows 10 keeps these folders.
std::vector<FolderValue> FolderValues(const MachineConfig& config) {
  // This key path is used under both hives: the user's own folders go below CurrentUser, the
  // "Common" ones below LocalMachine.
  const std::string shellFolders = std::string(kCurrentVersion) + "\\Explorer\\Shell Folders";
  const std::string profile = "C:\\Users\\" + config.user;
  const std::string roaming = profile + "\\AppData\\Roaming";
  const std::string startMenu = roaming + "\\Microsoft\\Windows\\Start Menu";
  const std::string programData = "C:\\ProgramData";
  const std::string commonStartMenu = programData + "\\Microsoft\\Windows\\Start Menu";
  const Hive user = Hive::CurrentUser;
  const Hive machine = Hive::LocalMachine;
  return {
      {machine, kCurrentVersion, "ProgramFilesDir", "C:\\Program Files"},
      {machine, kCurrentVersion, "CommonFilesDir", "C:\\Program Files\\Common Files"},
      {user, shellFolders, "Start Menu", startMenu},
      {user, shellFolders, "Programs", startMenu + "\\Programs"},
      {user, shellFolders, "Startup", startMenu + "\\Programs\\Startup"},
      {user, shellFolders, "Desktop", profile + "\\Desktop"},
      {user, shellFolders, "SendTo", roaming + "\\Microsoft\\Windows\\SendTo"},
      {user, shellFolders, "Personal", profile + "\\Documents"},
      {user, shellFolders, "AppData", roaming},
      {user, shellFolders, "Local AppData", profile + "\\AppData\\Local"},
      {machine, shellFolders, "Common Start Menu", commonStartMenu},
      {machine, shellFolders, "Common Programs", commonStartMenu + "\\Programs"},
      {machine, shellFolders, "Common Startup", commonStartMenu + "\\Programs\\Startup"},
      {machine, shellFolders, "Common Desktop", "C:\\Users\\Public\\Desktop"},
      {machine, shellFolders, "Common Documents", "C:\\Users\\Public\\Documents"},
      {machine, shellFolders, "Common AppData", programData},
  };
}

}  // namespace

std::string DefaultMachineIni() {
  // Apart from "free", these values equal what ParseMachineConfig fills in for missing keys, so
  // the two should change together. The free bytes are 100 × 1024³. In temp_dir the first two
  // backslashes of the ending are the path's own, and the third begins the line break.
  return "; A simulated Windows machine; every key is described in docs/machine.md.\n"
         "[system]\n"
         "version=10.0\n"
         "platform=nt\n"
         "windows_dir=C:\\Windows\n"
         "system_dir=C:\\Windows\\System32\n"
         "temp_dir=C:\\Users\\user\\AppData\\Local\\Temp\\\n"
         "self=C:\\Users\\user\\AppData\\Local\\Temp\\CorvaneSetup.exe\n"
         "user=user\n"
         "admin=1\n"
         "far_east=0\n"
         "\n"
         "[drive C]\n"
         "type=fixed\n"
         "label=\n"
         "free=107374182400\n"
         "\n"
         "[printers]\n"
         "\n"
         "[screen]\n"
         "width=1920\n"
         "height=1080\n"
         "bits=32\n"
         "\n"
         "[in-use]\n";
}

RegistryStore DefaultRegistry(const MachineConfig& config) {
  RegistryStore store;
  for (const auto& folder : FolderValues(config)) {
    std::vector<std::uint8_t> text(folder.path.begin(), folder.path.end());
    // The value is stored as raw bytes, and a regSz string carries its terminating zero:
    // "C:\ProgramData" has 14 characters and takes 15 bytes.
    text.push_back(0);
    CreateKeyPath(store.RootPointer(folder.hive), folder.key)->SetValue(folder.name, regSz, std::move(text));
  }
  // These four keys start without values, so that they can be found on a new machine.
  CreateKeyPath(store.RootPointer(Hive::LocalMachine), kClassesRootPath);
  CreateKeyPath(store.RootPointer(Hive::LocalMachine), std::string(kCurrentVersion) + "\\SharedDLLs");
  CreateKeyPath(store.RootPointer(Hive::LocalMachine), std::string(kCurrentVersion) + "\\Uninstall");
  CreateKeyPath(store.RootPointer(Hive::LocalMachine), "SYSTEM\\CurrentControlSet\\Control\\Session Manager");
  return store;
}

std::vector<std::string> DefaultRegistryFolders(const MachineConfig& config) {
  std::vector<std::string> folders;
  // The order is not parent first: the Start Menu comes before the AppData folder that contains
  // it, and C:\Users\NAME is not listed at all, so creating a folder must also create its parents.
  for (const auto& folder : FolderValues(config)) folders.push_back(folder.path);
  return folders;
}

}  // namespace corvane::platform::host
