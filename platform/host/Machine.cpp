#include "platform/host/Machine.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/host/CaseFold.h"
#include "platform/host/FolderBytes.h"
#include "platform/host/HostPath.h"
#include "platform/host/MachineDefaults.h"
#include "platform/host/WholeFile.h"

namespace corvane::platform::host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMachineIni = "machine.ini";
constexpr const char* kRegistryFile = "registry.reg";
constexpr const char* kRegistryJournal = "registry.journal";
constexpr const char* kLockFile = "machine.lock";

std::optional<std::string>& ChosenFolder() {
  static std::optional<std::string> folder;
  return folder;
}

std::unique_ptr<Machine>& OpenMachine() {
  static std::unique_ptr<Machine> machine;
  return machine;
}

std::uint64_t& OpenedMachines() {
  static std::uint64_t count = 0;
  return count;
}

// Pinned once, so that a later change of the current directory does not move the machine.
std::string AbsoluteFolder(const std::string& folder) {
  std::string path = fs::absolute(folder).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The machine lock lives in the folder, which must exist before anything else.
std::string CreatedFolder(const std::string& folder) {
  fs::create_directories(folder);
  return folder;
}

IniFile LoadOrCreateIni(const std::string& folder) {
  const std::string path = folder + "/" + kMachineIni;
  auto text = ReadWholeFile(path);
  if (!text) {
    text = DefaultMachineIni();
    ReplaceWholeFile(path, *text);
  }
  return IniFile(*text);
}

// `bytes` less `taken`, never below zero: concurrent runs may together take more than was free.
std::uint64_t AfterTaking(std::uint64_t bytes, std::int64_t taken) {
  if (taken <= 0) return bytes + static_cast<std::uint64_t>(-taken);
  return bytes - std::min(bytes, static_cast<std::uint64_t>(taken));
}

// The free bytes of a drive whose files hold `used` bytes.
std::uint64_t FreeWhenHolding(const DriveConfig& drive, std::uint64_t used) {
  const std::uint64_t before = drive.used.value_or(used);
  return AfterTaking(*drive.free, static_cast<std::int64_t>(used) - static_cast<std::int64_t>(before));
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
    : serial_(++OpenedMachines()),
      folder_(CreatedFolder(std::move(folder))),
      lock_(FilePath(kLockFile)),
      registryFiles_(FilePath(kRegistryFile), FilePath(kRegistryJournal)) {
  // Two runs that find the same fresh machine create it once.
  MachineLock::Hold hold(lock_, MachineLock::Mode::Exclusive);
  RemoveLeftoverTemporaries(folder_);
  ini_ = LoadOrCreateIni(folder_);
  config_ = ParseMachineConfig(ini_);
  space_ = DiskSpace(FreeSpaceNow());
  CreateMissingFolders();
}

// The machine in use is a static object, so this also runs when the process returns from main or
// calls exit, whether it succeeded or not.
Machine::~Machine() {
  try {
    CommitSpace();
    MachineLock::Hold hold(lock_, MachineLock::Mode::Exclusive);
    registryFiles_.Fold();
  } catch (const std::exception&) {
    // A destructor must not throw; what could not be written keeps its old values, and the
    // journal its records for the next run.
  }
}

// machine.ini's free value counts the drive as it was when the value was stored, which its used
// value gives: whatever its files gained or lost since (a run killed before it could store its
// count, or someone else) changes the free bytes by as much. A drive without a used value takes
// its contents now as the start. Whatever differs from what is stored is stored at once, so that
// the file tells the truth after a kill even when this run changes nothing on the drive.
std::map<char, std::uint64_t> Machine::FreeSpaceNow() {
  std::map<char, std::uint64_t> free;
  bool changed = false;
  for (const auto& [letter, drive] : config_.drives) {
    if (!drive.free) continue;
    if (!Measured(letter)) {
      free[letter] = *drive.free;
      continue;
    }
    const std::uint64_t used = BytesOfFiles(*DriveRoot(letter));
    free[letter] = FreeWhenHolding(drive, used);
    if (drive.used == used) continue;
    ini_.Set(DriveSection(letter), "free", std::to_string(free[letter]));
    ini_.Set(DriveSection(letter), "used", std::to_string(used));
    changed = true;
  }
  if (changed) ReplaceWholeFile(FilePath(kMachineIni), ini_.Text());
  return free;
}

void Machine::CreateMissingFolders() {
  for (const auto& [letter, drive] : config_.drives)
    if (letter != 'Z')
      if (const auto root = DriveRoot(letter)) fs::create_directories(*root);
  for (const auto* folder : {&config_.windowsDir, &config_.systemDir, &config_.tempDir})
    if (!folder->empty()) CreateFolderPath(*this, *folder);
  if (!registryFiles_.CreateIfMissing(DefaultRegistry(config_))) return;
  for (const auto& folder : DefaultRegistryFolders(config_)) CreateFolderPath(*this, folder);
}

std::optional<std::string> Machine::DriveRoot(char letter) const {
  letter = UpperDriveLetter(letter);
  const auto drive = config_.drives.find(letter);
  if (drive != config_.drives.end() && (drive->second.type == DriveType::None || !drive->second.medium))
    return std::nullopt;
  if (letter == 'Z') return "/";
  if (drive == config_.drives.end()) return std::nullopt;
  return folder_ + "/drive_" + static_cast<char>(letter - 'A' + 'a');
}

std::optional<char> Machine::DriveOfUnc(const std::string& uncRoot) const {
  for (const auto& [letter, drive] : config_.drives)
    if (drive.type == DriveType::Remote && !drive.unc.empty() && EqualsIgnoringCase(drive.unc, uncRoot)) return letter;
  return std::nullopt;
}

// Other runs may have stored their counts since this one opened, and someone may have edited the
// file: this run's bytes go onto what is on disk now. Whatever else changed a drive meanwhile is
// measured when the next run opens the machine, so the drive is not walked again here.
void Machine::CommitSpace() {
  const auto changes = space_.TakeChanges();
  if (changes.empty()) return;
  MachineLock::Hold hold(lock_, MachineLock::Mode::Exclusive);
  IniFile current(ReadWholeFile(FilePath(kMachineIni)).value_or(ini_.Text()));
  const auto drives = ParseMachineConfig(current).drives;
  for (const auto& [letter, taken] : changes) {
    const auto drive = drives.find(letter);
    if (drive == drives.end() || !drive->second.free) continue;  // its limit was taken away
    const auto section = DriveSection(letter);
    if (!Measured(letter)) {
      current.Set(section, "free", std::to_string(AfterTaking(*drive->second.free, taken)));
      continue;
    }
    const auto stored = drive->second.used;
    const std::uint64_t used = stored ? AfterTaking(*stored, -taken) : BytesOfFiles(*DriveRoot(letter));
    current.Set(section, "free", std::to_string(FreeWhenHolding(drive->second, used)));
    current.Set(section, "used", std::to_string(used));
  }
  ReplaceWholeFile(FilePath(kMachineIni), current.Text());
  ini_ = current;
}

}  // namespace corvane::platform::host
