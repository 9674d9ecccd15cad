#pragma once
// The state one installation shares between its steps: what the package and the startup give it,
// and the run lists that live from the preparation to the end of the run. The driver
// creates it; the steps (file copy, shortcuts, registry, file types, servers, log) read and
// extend it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/InstallLog.h"
#include "engine/Progress.h"
#include "engine/SortedStrings.h"
#include "engine/UserQuestions.h"
#include "folders/PlaceholderExpander.h"
#include "folders/SystemFolders.h"
#include "package/MessageTable.h"
#include "package/PackageStream.h"
#include "package/ProductIdentity.h"
#include "package/RequiredSize.h"
#include "package/SupportFiles.h"
#include "package/TesselTypes.h"

namespace corvane {

struct TInstallationContext {
  // What the run works from.
  TPackageStream& package;
  TPackageSections& sections;  // flags, the installed paths and the restart bit change
  const TSupportFiles& supportFiles;
  const TMessageTable& messages;
  const TProductIdentity& product;
  const TPlaceholderExpander& expander;
  const TSystemFolders& systemFolders;
  TProgressDisplay& progress;
  TUserQuestions& questions;  // the error question and the fatal-error box
  // The drive screen's choice: the run copies the files into this folder (the drive's root and
  // the folder on it, without a trailing backslash) instead of installing.
  bool removableDrivePath = false;
  std::string removableDriveFolder{};
  // Counts the required total anew; the wizard also writes it on the window's space line.
  std::function<std::uint64_t()> updateSpaceLabel{};

  // Run state.
  std::vector<TCopyData> copyList{};  // ordered by file index, the uninstaller item first
  std::vector<TShortcutData> shortcutList{};
  std::vector<TURLData> webShortcutList{};
  std::optional<std::size_t> desktopShortcut{};  // position in shortcutList
  std::vector<std::string> registerList{};
  std::vector<std::string> installedFiles{};  // in the order installed; only checked off against previousFiles
  std::optional<TSortedStrings> previousFiles{};  // from an earlier installation's log
  TSortedStrings registryEntries{};
  std::string applicationFolder{};
  std::string logPath{};
  std::string replacedLogPath{};  // an earlier log in another folder, removed once logPath is registered
  TInstallLog log{};
  TProgressLine* fileGauge = nullptr;  // the file phase's line, advanced by bytes
  bool errorsOccurred = false;
  // RemovableDrive.sys beside the files copied onto a removable drive: 0 never, 1 unless the
  // drive is removable, 2 always.
  std::uint8_t driveMarkerRule = 0;

  // The bytes the selected and required components need.
  std::uint64_t UpdateSpaceLabel() const {
    return updateSpaceLabel ? updateSpaceLabel() : SumRequiredSize(sections.components, sections.files);
  }

  // The restart bit of the finish options: a file is replaced at the next start.
  void RequireRestart() { sections.finishOptions.flags |= ffRestartRequired; }
};

}  // namespace corvane
