#pragma once
// The uninstaller: one of the package's last two files, chosen by the Windows version, installed
// into the Windows folder ahead of every other file.

#include <cstdint>

#include "engine/InstallationContext.h"

namespace corvane {

// The file index of the uninstaller for this Windows: the last packaged file ("UnTesselV.exe")
// from Windows 6 on, the one before it ("UnTessel.exe") on older systems. A package too small
// to hold both raises ECorruptPackage.
std::uint16_t UninstallerFileIndex(const TPackagedFiles& files);

// The copy item of the uninstaller; records its target as the file's installed path.
TCopyData MakeUninstallerItem(TInstallationContext& context);

}  // namespace corvane
