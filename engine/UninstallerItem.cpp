#include "engine/UninstallerItem.h"

#include "package/PackageErrors.h"
#include "platform/System.h"

namespace corvane {
namespace {

struct TUninstallerChoice {
  const char* fileName;
  std::size_t placeFromEnd;  // 1 for the last packaged file
};

TUninstallerChoice ChosenUninstaller() {
  // Windows Vista is version 6.0; the "V" uninstaller serves it and every later Windows.
  if (platform::WindowsMajorVersion() >= 6) return {"UnTesselV.exe", 1};
  return {"UnTessel.exe", 2};
}

}  // namespace

std::uint16_t UninstallerFileIndex(const TPackagedFiles& files) {
  const std::size_t count = files.Count();
  if (count < files.SupportCount() + 2) {
    throw ECorruptPackage("the package holds " + std::to_string(count - files.SupportCount()) +
                          " packaged files, fewer than the two uninstallers");
  }
  return static_cast<std::uint16_t>(count - ChosenUninstaller().placeFromEnd);
}

TCopyData MakeUninstallerItem(TInstallationContext& context) {
  TCopyData item;
  item.targetPath = context.systemFolders.windows + "\\" + ChosenUninstaller().fileName;
  item.fileIndex = UninstallerFileIndex(context.sections.files);
  item.shared = true;  // counted in SharedDLLs: every product installs the same uninstaller
  item.overwriteRule = orOlder;
  context.sections.files.At(item.fileIndex).installedPath = item.targetPath;
  return item;
}

}  // namespace corvane
