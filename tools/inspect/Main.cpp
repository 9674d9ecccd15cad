// corvane-inspect: reads a setup package and prints what it holds. Bad input ends with one line on
// stderr and exit code 1; a wrong command line with the usage and exit code 2.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

#include "package/PackageErrors.h"
#include "package/PackageStream.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"
#include "tools/inspect/InfoReport.h"
#include "tools/inspect/InspectCommand.h"
#include "tools/inspect/PackageContents.h"

namespace {

using namespace corvane;

constexpr int kExitBadPackage = 1;
constexpr int kExitUsage = 2;

// The readers work with Windows paths, so the package is named as the simulated machine sees it.
// A tool that only reads needs no machine of the user's: without CORVANE_MACHINE it uses one in
// the system's temporary folder rather than creating ./machine.
std::string MachinePath(const std::string& linuxPath) {
  const char* chosen = std::getenv("CORVANE_MACHINE");
  if (chosen == nullptr || *chosen == '\0') {
    platform::host::UseMachine((std::filesystem::temp_directory_path() / "corvane-inspect-machine").string());
  }
  return platform::host::WindowsPathOfLinux(platform::host::CurrentMachine(), linuxPath);
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

int ReportBadPackage(const TInspectCommand& command, const std::string& what) {
  std::cerr << "corvane-inspect: " << command.packagePath << ": " << OneLine(what) << '\n';
  return kExitBadPackage;
}

// Opens the package and hands it to one report; no report prints anything before it has read all
// it needs, so bad input leaves only the error line.
int RunOnPackage(const TInspectCommand& command, const std::function<void(TPackageStream&)>& report) {
  try {
    TPackageStream package;
    package.OpenPackage(MachinePath(command.packagePath));
    report(package);
  } catch (const EDecompressionError& error) {
    return ReportBadPackage(command, "corrupt compressed data (zlib: " + error.reason() + ")");
  } catch (const std::exception& error) {
    return ReportBadPackage(command, error.what());
  }
  return 0;
}

void InfoReport(TPackageStream& package) { PrintInfo(ReadPackageContents(package), std::cout); }

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TInspectCommand> command = ParseInspectCommand({argv + std::min(argc, 1), argv + argc});
  if (!command) {
    std::cerr << kInspectUsage;
    return kExitUsage;
  }
  switch (command->mode) {
    case TInspectMode::Help:
      std::cout << kInspectUsage;
      return 0;
    case TInspectMode::Info:
      return RunOnPackage(*command, InfoReport);
  }
  return kExitUsage;
}
