#include "tools/inspect/InspectedPackage.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "package/PackageErrors.h"
#include "package/Volumes.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"

namespace corvane {
namespace {

// A tool that only reads needs no machine of the user's: without CORVANE_MACHINE it uses one of
// its own in the system's temporary folder rather than creating ./machine.
std::string WindowsPathOf(const std::string& linuxPath) {
  const char* chosen = std::getenv("CORVANE_MACHINE");
  if (chosen == nullptr || *chosen == '\0') {
    const std::string name = "corvane-inspect-machine-" + std::to_string(::getuid());
    platform::host::UseMachine((std::filesystem::temp_directory_path() / name).string());
  }
  return platform::host::WindowsPathOfLinux(platform::host::CurrentMachine(), linuxPath);
}

}  // namespace

TPackageStream OpenInspectedPackage(const std::string& linuxPath) {
  TPackageStream package([linuxPath](std::int64_t volume) {
    throw EMissingVolume("volume " + std::to_string(volume) + " is missing: " + VolumeFileName(linuxPath, volume));
  });
  package.OpenPackage(WindowsPathOf(linuxPath));
  return package;
}

std::string ProblemText(const std::exception& error) {
  if (const auto* zlib = dynamic_cast<const EDecompressionError*>(&error)) {
    return "corrupt compressed data (zlib: " + zlib->reason() + ")";
  }
  return error.what();
}

}  // namespace corvane
