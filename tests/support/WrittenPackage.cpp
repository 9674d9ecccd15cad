/*
 * Maps Windows paths to host paths through the machine in use, so that the package writer, working
 * on host paths, writes where tests look by Windows path.
 */
#include "support/WrittenPackage.h"

#include <filesystem>

#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"

namespace corvane::test {

std::string LinuxPathOf(const std::string& windowsPath) {
  return platform::host::ResolvePath(platform::host::CurrentMachine(), windowsPath).linuxPath;
}

PackageLayout WriteMachinePackage(const PackageSpec& spec, const std::string& windowsPath) {
  const std::filesystem::path path = LinuxPathOf(windowsPath);
  std::filesystem::create_directories(path.parent_path());
  return WritePackage(spec, path);
}

}  // namespace corvane::test
