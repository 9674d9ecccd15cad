/*
 * Reads the prerequisites of a setup: the .NET entry, then a counted list of third-party
 * components. The fields carry no tags, so each read starts where the one before it ended, and the
 * order of the calls has to follow the stored order.
 */
#include "package/PackageErrors.h"
#include "package/SectionGuard.h"
#include "package/Sections.h"

namespace corvane {
namespace {

// A prerequisite record holds at least its eight block lengths and its offset and size.
constexpr std::int64_t kFewestBytesPerThirdParty = 8 * 4 + 4 + 4;

void ReadDotNet(TPackageStream& package, TPrerequisites& prerequisites) {
  prerequisites.dotNetVersions = package.ReadByte();
  // After a zero byte no .NET fields are stored, and the next 4 bytes are already the component
  // count.
  if (prerequisites.dotNetVersions == 0) return;
  prerequisites.dotNetInstallerName = package.ReadCompressedBlock();
  prerequisites.dotNetDownloadAddress = package.ReadCompressedBlock();
  prerequisites.dotNetInstallerOffset = package.ReadInt32();
  prerequisites.dotNetInstallerSize = package.ReadInt32();
}

T3rdParty ReadThirdParty(TPackageStream& package) {
  T3rdParty component;
  // The list gives the stored order of the eight blocks; a changed order would put texts into the
  // wrong fields without any error.
  for (std::string* text : {&component.name, &component.downloadAddress, &component.installerFileName,
                            &component.installerParameters, &component.detectionKey, &component.detectionValueName,
                            &component.expectedValueData, &component.detectionFilePath}) {
    *text = package.ReadCompressedBlock();
  }
  component.installerOffset = package.ReadInt32();
  component.installerSize = package.ReadInt32();
  return component;
}

}  // namespace

TPrerequisites ReadPrerequisites(TPackageStream& package) {
  return ReadSection("prerequisites", [&] {
    TPrerequisites prerequisites;
    ReadDotNet(package, prerequisites);
    const std::int32_t count = package.ReadInt32();
    // A negative count would pass the comparison below, and the loop would then read nothing and
    // raise no error.
    if (count < 0) throw ECorruptPackage("the prerequisite count " + std::to_string(count) + " is negative");
    // A record takes 40 bytes even when its eight texts are empty, so with 100 bytes left a count
    // of 2 passes and 3 is refused.
    if (count > package.BytesLeftInFile() / kFewestBytesPerThirdParty) {
      throw ECorruptPackage("the prerequisite count " + std::to_string(count) + " cannot fit in the rest of the file");
    }
    for (std::int32_t index = 0; index < count; ++index) {
      T3rdParty component = ReadThirdParty(package);
      // The name has to be copied before the component is moved, and the order within the braces
      // sees to that.
      prerequisites.thirdParties.push_back({component.name, std::move(component)});
    }
    return prerequisites;
  });
}

}  // namespace corvane
