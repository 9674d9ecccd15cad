/*
 * Starts processes from a command line, waits for them and reads their exit codes. A handle from
 * StartProcess stays open until the caller passes it to CloseProcess; RunProcessAndWait does the
 * whole sequence itself.
 */
#include "platform/Process.h"

#include <windows.h>

namespace corvane::platform {

// Returns 0 on failure. The new process inherits this one's inheritable handles.
ProcessHandle StartProcess(const std::string& commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessA may write into the command line it is given.
  std::string writableLine = commandLine;
  if (!CreateProcessA(nullptr, writableLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
    return 0;
  CloseHandle(process.hThread);
  return reinterpret_cast<ProcessHandle>(process.hProcess);
}

// While the process is still running, the code is STILL_ACTIVE (259), so wait first for the real
// one.
bool QueryExitCode(ProcessHandle process, std::uint32_t& code) {
  DWORD exitCode = 0;
  if (!GetExitCodeProcess(reinterpret_cast<HANDLE>(process), &exitCode)) return false;
  code = exitCode;
  return true;
}

void WaitForProcess(ProcessHandle process) { WaitForSingleObject(reinterpret_cast<HANDLE>(process), INFINITE); }

void CloseProcess(ProcessHandle process) { CloseHandle(reinterpret_cast<HANDLE>(process)); }

// True means that the process started and ended, whatever its exit code.
bool RunProcessAndWait(const std::string& commandLine) {
  const ProcessHandle process = StartProcess(commandLine);
  if (process == 0) return false;
  WaitForProcess(process);
  CloseProcess(process);
  return true;
}

}  // namespace corvane::platform
