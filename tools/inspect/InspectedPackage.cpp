#include "tools/inspect/InspectedPackage.h"

#include <unistd.h>

#include <algorithm>

#include "package/PackageErrors.h"
#include "package/Volumes.h"
#include "platform/NativePaths.h"

namespace corvane {
namespace {

// A tool that only reads needs no machine of the user's: without CORVANE_MACHINE it uses one of
// its own in the system's temporary folder rather than creating ./machine.
std::string WindowsPathOf(const std::string& linuxPath) {
  platform::UseScratchMachineUnlessChosen("corvane-inspect-machine-" + std::to_string(::getuid()));
  return platform::WindowsPathOfNative(linuxPath);
}

}  // namespace

TPackageStream OpenInspectedPackage(const std::string& linuxPath) {
  TPackageStream package([linuxPath](std::int64_t volume) {
    throw EMissingVolume("volume " + std::to_string(volume) + " is missing: " + VolumeFileName(linuxPath, volume));
  });
  package.OpenPackage(WindowsPathOf(linuxPath));
  return package;
}

TFirstStage ReadFirstStageOf(TPackageStream& package) {
  package.SeekPackage(0);
  const auto fileSize = static_cast<std::uint64_t>(package.BytesLeftInFile());
  return ReadFirstStage(package.ReadBytes(std::min<std::uint64_t>(fileSize, kFirstStageProbeSize)), fileSize);
}

std::string ProblemText(const std::exception& error) {
  if (const auto* zlib = dynamic_cast<const EDecompressionError*>(&error)) {
    return "corrupt compressed data (zlib: " + zlib->reason() + ")";
  }
  return error.what();
}

}  // namespace corvane
