#pragma once
// Starting other programs. On Windows CreateProcessA; on the host nothing can run, so the request
// is a line in the machine's shell.log, and machine.ini may say what the program does meanwhile.

#include <cstdint>
#include <string>

namespace corvane::platform {

// Starts the command line without an application name, so the system searches its path for the
// program, with inherited handles and the caller's environment and current folder, and waits for
// the process to end without a time limit. Returns whether it started; its exit code is not
// examined. On the host it is always taken.
bool RunProcessAndWait(const std::string& commandLine);

// A started process; 0 is none.
using ProcessHandle = std::uintptr_t;

// GetExitCodeProcess's code while the process runs.
inline constexpr std::uint32_t kStillActive = 259;

// Starts the command line as RunProcessAndWait does, without waiting: the process's handle, or 0
// when it could not be started.
ProcessHandle StartProcess(const std::string& commandLine);
// GetExitCodeProcess: false when the query fails; kStillActive while the process runs.
bool QueryExitCode(ProcessHandle process, std::uint32_t& code);
// Waits without a time limit for the process to end.
void WaitForProcess(ProcessHandle process);
void CloseProcess(ProcessHandle process);

}  // namespace corvane::platform
