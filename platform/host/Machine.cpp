#include "platform/host/Machine.h"

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/host/CaseFold.h"
#include "platform/host/HostPath.h"
#include "platform/host/MachineDefaults.h"
#include "platform/host/RegFileFormat.h"
#include "platform/host/WholeFile.h"

namespace corvane::platform::host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMachineIni = "machine.ini";
constexpr const char* kRegistryFile = "registry.reg";

std::optional<std::string>& ChosenFolder() {
  static std::optional<std::string> folder;
  return folder;
}

std::unique_ptr<Machine>& OpenMachine() {
  static std::unique_ptr<Machine> machine;
  return machine;
}

// Pinned once, so that a later change of the current directory does not move the machine.
std::string AbsoluteFolder(const std::string& folder) {
  std::string path = fs::absolute(folder).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

IniFile LoadOrCreateIni(const std::string& folder) {
  fs::create_directories(folder);
  const std::string path = folder + "/" + kMachineIni;
  auto text = ReadWholeFile(path);
  if (!text) {
    text = DefaultMachineIni();
    ReplaceWholeFile(path, *text);
  }
  return IniFile(*text);
}

}  // namespace

void UseMachine(const std::string& folder) {
  ChosenFolder() = AbsoluteFolder(folder);
  OpenMachine().reset();
}

std::string MachineFolder() {
  if (!ChosenFolder()) {
    const char* variable = std::getenv("CORVANE_MACHINE");
    ChosenFolder() = AbsoluteFolder(variable && *variable ? variable : "machine");
  }
  return *ChosenFolder();
}

Machine& CurrentMachine() {
  auto& machine = OpenMachine();
  if (!machine) machine = std::make_unique<Machine>(MachineFolder());
  return *machine;
}

Machine::Machine(std::string folder)
    : folder_(std::move(folder)), ini_(LoadOrCreateIni(folder_)), config_(ParseMachineConfig(ini_)), space_(config_.drives) {
  CreateMissingFolders();
}

// The machine in use is a static object, so this also runs when the process returns from main or
// calls exit, whether it succeeded or not.
Machine::~Machine() {
  try {
    CommitSpace();
  } catch (const std::exception&) {
    // A destructor must not throw; a machine.ini that cannot be written keeps its old values.
  }
}

void Machine::CreateMissingFolders() {
  for (const auto& [letter, drive] : config_.drives)
    if (letter != 'Z')
      if (const auto root = DriveRoot(letter)) fs::create_directories(*root);
  for (const auto* folder : {&config_.windowsDir, &config_.systemDir, &config_.tempDir})
    if (!folder->empty()) CreateFolderPath(*this, *folder);
  if (fs::exists(FilePath(kRegistryFile))) return;
  registry_ = DefaultRegistry(config_);
  SaveRegistry();
  for (const auto& folder : DefaultRegistryFolders(config_)) CreateFolderPath(*this, folder);
}

std::optional<std::string> Machine::DriveRoot(char letter) const {
  letter = UpperDriveLetter(letter);
  const auto drive = config_.drives.find(letter);
  if (drive != config_.drives.end() && drive->second.type == DriveType::None) return std::nullopt;
  if (letter == 'Z') return "/";
  if (drive == config_.drives.end()) return std::nullopt;
  return folder_ + "/drive_" + static_cast<char>(letter - 'A' + 'a');
}

std::optional<char> Machine::DriveOfUnc(const std::string& uncRoot) const {
  for (const auto& [letter, drive] : config_.drives)
    if (drive.type == DriveType::Remote && !drive.unc.empty() && EqualsIgnoringCase(drive.unc, uncRoot)) return letter;
  return std::nullopt;
}

void Machine::CommitSpace() {
  const auto changes = space_.TakeChanges();
  if (changes.empty()) return;
  for (const auto& [letter, free] : changes) ini_.Set(DriveSection(letter), "free", std::to_string(free));
  ReplaceWholeFile(FilePath(kMachineIni), ini_.Text());
}

RegistryStore& Machine::Registry() {
  if (!registry_) {
    const auto text = ReadWholeFile(FilePath(kRegistryFile));
    registry_ = text ? ParseRegFile(*text) : RegistryStore();
  }
  return *registry_;
}

void Machine::SaveRegistry() { ReplaceWholeFile(FilePath(kRegistryFile), FormatRegFile(Registry())); }

}  // namespace corvane::platform::host
