// Nothing runs on the simulated machine: a started program is a shell.log line, and machine.ini's
// [program NAME] section says whether it starts, how long it runs, what it leaves behind when it
// ends and its exit code.

#include "platform/Process.h"

#include <filesystem>
#include <map>

#include "platform/SystemErrors.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"
#include "platform/host/ShellLog.h"
#include "platform/host/SimulatedClock.h"

namespace corvane::platform {

using namespace host;

namespace {

// One started program, kept until its handle is closed. `end` is the simulated time at which it
// finishes; `ended` is set by the callback scheduled for that time, not by comparing clocks.
struct SimulatedProcess {
  std::uint32_t exitCode = 0;
  std::uint64_t end = 0;
  bool ended = false;
};

std::map<ProcessHandle, SimulatedProcess>& Processes() {
  static std::map<ProcessHandle, SimulatedProcess> processes;
  return processes;
}

// The program a command line starts: the first quoted path on it (msiexec's package too), else
// its first word.
std::string ProgramFileName(const std::string& commandLine) {
  // `msiexec /i "C:\a\b.msi" /q` gives `b.msi`, and `C:\x\setup.exe /s` gives `setup.exe`. An
  // opening quote without a closing one falls back to the first word.
  const std::size_t open = commandLine.find('"');
  const std::size_t close = open == std::string::npos ? open : commandLine.find('"', open + 1);
  std::string program = close != std::string::npos ? commandLine.substr(open + 1, close - open - 1)
                                                   : commandLine.substr(0, commandLine.find(' '));
  const std::size_t separator = program.find_last_of("\\/:");
  return separator == std::string::npos ? program : program.substr(separator + 1);
}

std::string CurrentFolder() { return WindowsPathOfLinux(CurrentMachine(), std::filesystem::current_path().string()); }

void LeaveEffects(const ProgramConfig& program) {
  for (const ProgramConfig::RegistryValue& value : program.registry) {
    RegKey key = 0;
    // A key that cannot be opened is skipped; the remaining values and files are still left
    // behind.
    if (RegCreate(value.root, value.key, keyReadWrite, key) != errSuccess) continue;
    RegSet(key, value.name, value.type, value.data.data(), static_cast<std::uint32_t>(value.data.size()));
    RegClose(key);
  }
  for (const std::string& file : program.files) {
    // The folder has to exist before the file can be created in it. The file is opened and dropped
    // at once, so it stays empty.
    CreateFolderPath(CurrentMachine(), file.substr(0, file.find_last_of('\\')));
    File::TryOpen(file, File::Access::Write, File::Disposition::CreateAlways);
  }
}

}  // namespace

ProcessHandle StartProcess(const std::string& commandLine) {
  const ProgramConfig* found = CurrentMachine().Config().FindProgram(ProgramFileName(commandLine));
  nlohmann::ordered_json request{{"request", "CreateProcess"}, {"command", commandLine}, {"folder", CurrentFolder()}};
  // A program without a section of its own starts too, with the default ProgramConfig. The failed
  // start returns 0, which no process gets because handles count up from 1.
  if (found && !found->starts) {
    request["error"] = "The system cannot find the file specified.";
    AppendShellLog(request);
    return 0;
  }
  AppendShellLog(request);
  static ProcessHandle lastHandle = 0;
  const ProcessHandle handle = ++lastHandle;
  const ProgramConfig program = found ? *found : ProgramConfig{};
  Processes()[handle] = {program.exitCode, SimulatedNow() + program.runs, false};
  // The callback can run after this function has returned, so it holds its own copy of the
  // program's settings.
  ScheduleAt(SimulatedNow() + program.runs, [handle, program] {
    LeaveEffects(program);
    // The handle may have been closed in the meantime, so it is looked up again; the effects are
    // left either way.
    if (auto process = Processes().find(handle); process != Processes().end()) process->second.ended = true;
  });
  return handle;
}

bool QueryExitCode(ProcessHandle process, std::uint32_t& code) {
  const auto found = Processes().find(process);
  if (found == Processes().end()) return false;
  // The exit code stays hidden behind kStillActive until the end callback has run.
  code = found->second.ended ? found->second.exitCode : kStillActive;
  return true;
}

void WaitForProcess(ProcessHandle process) {
  // Waiting advances the simulated clock to the recorded end; an unknown or closed handle returns
  // at once.
  if (const auto found = Processes().find(process); found != Processes().end()) AdvanceSimulatedClock(found->second.end);
}

void CloseProcess(ProcessHandle process) { Processes().erase(process); }

// Logs the request and reports success without creating a handle or consulting the program's
// section.
bool RunProcessAndWait(const std::string& commandLine) {
  AppendShellLog({{"request", "CreateProcess"}, {"command", commandLine}});
  return true;
}

}  // namespace corvane::platform
