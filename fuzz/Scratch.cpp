/*
 * Manages the process's scratch folder, the choice between its two simulated machines and the
 * files inputs are written to. The other functions get their paths through ScratchFolder, whose
 * first call makes the folder and registers its removal at exit. WindowsScratchPath asks for the
 * current machine, so UseScratchMachine comes before it.
 */
#include "fuzz/Scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"

namespace corvane::fuzz {
namespace {

namespace fs = std::filesystem;

std::string MakeScratchFolder() {
  const char* parent = std::getenv("CORVANE_FUZZ_SCRATCH");
  std::string pattern = std::string(parent && *parent ? parent : "/dev/shm") + "/corvane-fuzz-XXXXXX";
  fs::create_directories(fs::path(pattern).parent_path());
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards. It does
  // not make parent folders, hence the step before.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder in " + pattern);
  return pattern;
}

// Registered before the first machine is opened, so it runs after the machine has closed and
// stored its state.
void RemoveScratchFolder() {
  // The overload with an error code reports failure without a filesystem exception, which must not
  // leave an exit handler.
  std::error_code ignored;
  fs::remove_all(ScratchFolder(), ignored);
}

std::string MachineFolder(bool farEast) {
  const std::string folder = ScratchFolder() + (farEast ? "/machine-932" : "/machine-1252");
  // The setting has to be on disk before the machine is opened. Switching back later finds the
  // file and leaves it alone.
  if (farEast && !fs::exists(folder + "/machine.ini")) {
    fs::create_directories(folder);
    std::ofstream(folder + "/machine.ini") << "[system]\nfar_east=1\n";
  }
  return folder;
}

}  // namespace

const std::string& ScratchFolder() {
  // Never destroyed: the exit handler still needs it.
  static const std::string* const folder = [] {
    const auto* made = new std::string(MakeScratchFolder());
    std::atexit(RemoveScratchFolder);
    return made;
  }();
  return *folder;
}

void UseScratchMachine(bool farEast) {
  static std::optional<bool> current;
  // An empty optional equals neither true nor false, so the first call always opens a machine.
  if (current == farEast) return;
  platform::host::UseMachine(MachineFolder(farEast));
  current = farEast;
}

std::string WriteScratchFile(const std::string& name, std::string_view bytes) {
  const std::string path = ScratchFolder() + "/" + name;
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings a failed write to light; the destructor would swallow it.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
  return path;
}

void RemoveScratchFile(const std::string& name) {
  std::error_code ignored;
  fs::remove(ScratchFolder() + "/" + name, ignored);
}

std::string WindowsScratchPath(const std::string& name) {
  return platform::host::WindowsPathOfLinux(platform::host::CurrentMachine(), ScratchFolder() + "/" + name);
}

}  // namespace corvane::fuzz
