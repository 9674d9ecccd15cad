// The first stage of a setup package: places the runtime that the package carries in a new
// folder below the temporary folder, starts it with the package's path (this program's own) and
// "/silent" when given, waits for it and ends with its exit code. What the runtime leaves in the
// folder is removed, or scheduled for removal at the next restart.

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "launcher/LaunchError.h"
#include "launcher/PlaceRuntime.h"
#include "launcher/RuntimeFolder.h"

namespace {

using namespace corvane::launcher;

constexpr int kExitLaunchFailed = 1;
constexpr const wchar_t* kCaption = L"Setup";

// The runtime's own rule: the second argument, whatever the case of its letters.
bool SilentWanted() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool silent = arguments && count >= 2 && lstrcmpiW(arguments[1], L"/silent") == 0;
  LocalFree(arguments);
  return silent;
}

std::wstring OwnPath() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length == path.size()) FailWithLastError(L"Setup cannot find its own file.");
  path.resize(length);
  return path;
}

DWORD RunAndWait(const std::wstring& runtime, const std::wstring& package, bool silent) {
  std::wstring commandLine = L"\"" + runtime + L"\" \"" + package + L"\"";
  if (silent) commandLine += L" /silent";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(runtime.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    FailWithLastError(L"Setup cannot start its installation program " + runtime + L".");
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = kExitLaunchFailed;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return code;
}

DWORD Launch(bool silent) {
  const std::wstring package = OwnPath();
  const TRuntimeFolder folder;
  return RunAndWait(PlaceRuntime(package, folder.Path()), package, silent);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    return static_cast<int>(Launch(SilentWanted()));
  } catch (const TLaunchError& error) {
    MessageBoxW(nullptr, error.text.c_str(), kCaption, MB_OK | MB_ICONERROR);
  }
  return kExitLaunchFailed;
}
