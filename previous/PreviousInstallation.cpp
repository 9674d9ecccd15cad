/*
 * Finds the earlier installation's log, reads it and distributes the contents. The choices go into
 * the caller's folders and sections, the file and registry lists into the returned record. Without
 * a log, an empty one passes through the same steps, so the notices are decided either way.
 */
#include "previous/PreviousInstallation.h"

#include "engine/RegistryKey.h"
#include "platform/Files.h"
#include "previous/PreviousChoices.h"

namespace corvane {
namespace {

constexpr std::size_t kLogPathBufferSize = 256;

}  // namespace

std::string FindPreviousLogPath(const std::string& productName) {
  const TRegistryKey key = TRegistryKey::Open(platform::hkeyLocalMachine, kInstallerKey);
  const std::optional<std::string> path = key.ReadText(productName, kLogPathBufferSize);
  // A recorded path whose file is gone counts as no earlier installation.
  return path && platform::FileExists(*path) ? *path : std::string();
}

TPreviousInstallation DetectPreviousInstallation(const TProductIdentity& product, const TMessageTable& messages,
                                                 TSpecialFolders& specialFolders, TPackageSections& sections) {
  TPreviousInstallation found;
  found.logPath = FindPreviousLogPath(product.productName);
  TPreviousLog log;
  if (!found.logPath.empty()) {
    TLogLines lines = TLogLines::FromFile(found.logPath);
    log = ReadPreviousLog(lines);
  }
  TakeOverFolders(log.folders, specialFolders);
  TakeOverComponents(log.components, sections.components);
  TakeOverFileTypes(log.fileTypes, sections.fileTypes);
  // Only these two lists are moved out; `log.release` is still needed for the notices below.
  found.files = std::move(log.files);
  found.registryEntries = std::move(log.registryEntries);
  // Holds a reference to the update rule in `sections`, so it must not outlive them.
  const TPackageRelease package{product.releaseDate, sections.updateRule, sections.anySelectableComponent};
  found.notices = DecidePreviousNotices(package, log.release, messages);
  return found;
}

}  // namespace corvane
