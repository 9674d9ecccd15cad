#include "engine/Shortcut.h"

#include "engine/ForceFolder.h"
#include "engine/ShortcutIcon.h"
#include "folders/Paths.h"
#include "package/FileIndex.h"
#include "platform/Files.h"

namespace corvane {
namespace {

constexpr std::size_t kMessageCreatingShortcut = 41;
constexpr std::int32_t kShowCmdShow = 5;  // SW_SHOW
constexpr std::size_t kDriveRootLength = 3;  // "C:\"

// The target's folder; a drive root keeps its backslash.
std::string WorkingDirectoryOf(const std::string& target) {
  const std::string folder = ExtractFilePath(target);
  return folder.size() > kDriveRootLength ? RemoveTrailingBackslash(folder) : folder;
}

// An icon file that is not installed leaves the target's own icon, whose index is 0.
void SetIcon(TShellLink& shellLink, const TPackagedFiles& files, const TShortcutData& shortcut) {
  shellLink.IconPath = InstalledIconPath(files, shortcut.iconFile);
  const bool iconChosen = shortcut.iconFile == kNoFileIndex || !shellLink.IconPath.empty();
  shellLink.IconIndex = iconChosen ? shortcut.iconIndex : 0;
}

std::string NamedLinkPath(const TShortcutData& shortcut) {
  if (shortcut.shortcutName.empty()) return shortcut.linkPath;
  return ExtractFilePath(shortcut.linkPath) + shortcut.shortcutName + ".lnk";
}

// The shell stores a link to an MS-DOS program as a ".pif" file beside the name it was given.
std::string SavedLinkPath(const std::string& linkPath) {
  const std::string programInformationFile = ChangeFileExt(linkPath, ".pif");
  return platform::FileExists(programInformationFile) ? programInformationFile : linkPath;
}

}  // namespace

void CreateShortcut(TInstallationContext& context, const TShortcutData& shortcut, TProgressLine& progress,
                    TShellLink& shellLink) {
  const std::string target = context.sections.files.At(shortcut.targetFile).installedPath;
  progress.SetCaption(context.messages.Format(kMessageCreatingShortcut, {target}));

  shellLink.Description = shortcut.description;
  shellLink.Arguments = context.expander.ExpandPlaceholders(shortcut.arguments);
  shellLink.Path = target;
  shellLink.WorkingDirectory = WorkingDirectoryOf(target);
  SetIcon(shellLink, context.sections.files, shortcut);
  shellLink.ShowCmd = kShowCmdShow;

  ForceFolder(context.messages, ExtractFilePath(shortcut.linkPath));
  const std::string linkPath = NamedLinkPath(shortcut);
  shellLink.SaveToFile(linkPath);

  const std::string written = SavedLinkPath(linkPath);
  context.installedFiles.push_back(written);
  context.log.WriteLine(written);
}

}  // namespace corvane
