#pragma once
// Starting other programs. On Windows CreateProcessA; on the host nothing can run, so the request
// is a line in the machine's shell.log.

#include <string>

namespace corvane::platform {

// Starts the command line without an application name, so the system searches its path for the
// program, with inherited handles and the caller's environment and current folder, and waits for
// the process to end without a time limit. Returns whether it started; its exit code is not
// examined. On the host it is always taken.
bool RunProcessAndWait(const std::string& commandLine);

}  // namespace corvane::platform
