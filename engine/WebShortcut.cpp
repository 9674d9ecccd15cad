/*
 * Composes the text of a web shortcut in memory, creates its folder and file, and records the path
 * in the installed-files list and the log. An exception from the write is held back until that is
 * done.
 */
#include "engine/WebShortcut.h"

#include <exception>

#include "engine/ForceFolder.h"
#include "engine/ShortcutIcon.h"
#include "folders/Paths.h"
#include "platform/Files.h"

namespace corvane {
namespace {

std::string WebShortcutText(const TPackagedFiles& files, const TURLData& webShortcut) {
  std::string text = "[InternetShortcut]\r\nURL=" + webShortcut.webAddress + "\r\n";
  // An empty path leaves out the index as well, since it only has meaning together with the icon
  // file.
  const std::string iconPath = InstalledIconPath(files, webShortcut.iconFile);
  if (!iconPath.empty()) {
    text += "IconFile=" + iconPath + "\r\n";
    text += "IconIndex=" + std::to_string(webShortcut.iconIndex) + "\r\n";
  }
  return text;
}

}  // namespace

void WriteWebShortcut(TInstallationContext& context, const TURLData& webShortcut) {
  const std::string text = WebShortcutText(context.sections.files, webShortcut);
  // Must come before the file is opened: CreateAlways creates a missing file but not a missing
  // folder.
  ForceFolder(context.messages, ExtractFilePath(webShortcut.filePath));
  platform::File file = platform::File::Open(webShortcut.filePath, platform::File::Access::Write,
                                             platform::File::Disposition::CreateAlways);
  std::exception_ptr writeError;
  try {
    file.Write(text.data(), text.size());
  } catch (const Exception&) {
    writeError = std::current_exception();
  }
  // The file exists even when its text could not be written: the uninstaller must remove it.
  file.Close();
  context.installedFiles.push_back(webShortcut.filePath);
  context.log.WriteLine(webShortcut.filePath);
  // Raised last, so that the caller learns of the failure with the path already in both records.
  if (writeError) std::rethrow_exception(writeError);
}

}  // namespace corvane
