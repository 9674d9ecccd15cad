/*
 * Copies the files of a product into the removable drive's folder and then, depending on
 * driveMarkerRule, adds a marker file. The copy list is decoded into the context first, and
 * CopyFiles walks it with one gauge for all files. A file that fails leads to a question and the
 * loop goes on unless an exception ends it, whereas a marker that cannot be written raises at
 * once.
 */
#include "engine/RemovableDrive.h"

#include <string_view>

#include "engine/FileErrors.h"
#include "engine/ForceFolder.h"
#include "engine/InstallFile.h"
#include "engine/InstallationDriver.h"
#include "folders/Paths.h"
#include "package/FolderContents.h"
#include "platform/Drives.h"
#include "platform/Files.h"

namespace corvane {
namespace {

constexpr std::string_view kMarkerText =
    "The existence of this file forces portable applications installed by Corvane in this folder to treat the "
    "drive as removable, even if it isn't.";
constexpr const char* kMarkerTempPrefix = "rdm";

void CopyFiles(TInstallationContext& context) {
  TProgressLine& gauge = context.progress.AddProgressLine("");
  gauge.SetMaximum(static_cast<std::int64_t>(context.UpdateSpaceLabel()));
  // Set before the first InstallFile, since writing a file's data advances the gauge through the
  // context.
  context.fileGauge = &gauge;
  for (const TCopyData& item : context.copyList) {
    try {
      gauge.SetCaption(context.messages.Format(40, {item.targetPath}));
      InstallFile(context, item, CopyFileToDrive);
      context.progress.ProcessMessages();
    } catch (const EAbortInstallation&) {
      // Caught ahead of the general handler, so that a stop leaves the loop instead of raising
      // another question.
      throw;
    } catch (const std::exception& error) {
      AskContinueAfterError(context, error.what());
    }
  }
}

// Rule 2 always asks for the marker, rule 1 only where the system does not report the drive as
// removable, and other values never do. For "E:\Apps" the drive type is asked of "E:\".
bool MarkerWanted(const TInstallationContext& context) {
  if (context.driveMarkerRule == 2) return true;
  if (context.driveMarkerRule != 1) return false;
  const std::string root = AddTrailingBackslash(ExtractFileDrive(context.removableDriveFolder));
  return platform::DriveTypeOf(root) != platform::dtRemovable;
}

void WriteText(const std::string& path, std::string_view text) {
  // OpenExisting suffices because CreateTempFileName has already created the file.
  platform::File file = platform::File::Open(path, platform::File::Access::Write, platform::File::Disposition::OpenExisting);
  file.Write(text.data(), text.size());
  file.FlushToDisk();
}

// Whole or not at all, also when the run is killed: the text goes into a file of its own beside
// the marker, which then takes the marker's name unless another run has given it one meanwhile.
void WriteMarkerFile(const TInstallationContext& context, const std::string& folder) {
  const std::string marker = MarkerFilePath(folder);
  if (platform::FileExists(marker)) return;
  ForceFolder(context.messages, AddTrailingBackslash(folder));
  const std::string temporary = platform::CreateTempFileName(AddTrailingBackslash(folder), kMarkerTempPrefix);
  if (temporary.empty()) throw Exception(UnwritableFileText(context.messages, marker));
  try {
    WriteText(temporary, kMarkerText);
  } catch (const Exception&) {
    platform::RemoveFile(temporary);
    throw Exception(UnwritableFileText(context.messages, marker));
  }
  // Without a replace flag the move fails if the marker has appeared since the first check; that
  // counts as success below, once the temporary file is gone.
  if (platform::MoveFileWithFlags(temporary, marker, platform::moveWriteThrough)) return;
  platform::RemoveFile(temporary);
  if (!platform::FileExists(marker)) throw Exception(UnwritableFileText(context.messages, marker));
}

}  // namespace

std::string MarkerFilePath(const std::string& folder) { return folder + "\\RemovableDrive.sys"; }

void InstallToRemovableDrive(TInstallationContext& context) {
  context.copyList = DecodeSelectedComponents(context.sections).copyList;
  if (!context.copyList.empty()) CopyFiles(context);
  if (MarkerWanted(context)) WriteMarkerFile(context, context.removableDriveFolder);
}

}  // namespace corvane
