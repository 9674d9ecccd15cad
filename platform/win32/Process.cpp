#include "platform/Process.h"

#include <windows.h>

namespace corvane::platform {

bool RunProcessAndWait(const std::string& commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessA may write into the command line it is given.
  std::string writableLine = commandLine;
  if (!CreateProcessA(nullptr, writableLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
    return false;
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace corvane::platform
