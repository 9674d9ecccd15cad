/*
 * Puts one packaged file at its target path. InstallFile looks at the target once, then either
 * keeps the file there or passes that look on to the writer it was given, a role that ExtractFile
 * and CopyFileToDrive fit. Both writers prepare the target, then take the content from the package
 * at the file's offset or, for kSupportFileOffset, from a support file's temporary copy. They
 * differ over a blocked target: ExtractFile puts the replacement off until a restart,
 * CopyFileToDrive raises.
 */
#include "engine/InstallFile.h"

#include "engine/ExistingFile.h"
#include "engine/FileErrors.h"
#include "engine/ForceFolder.h"
#include "engine/PackagedData.h"
#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "package/PackageErrors.h"
#include "platform/DosDateTime.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"

namespace corvane {

namespace {

using platform::File;

// For a target that exists.
bool KeepsExistingTarget(const TCopyData& item, const TPackagedFile& packaged) {
  // Covers orNever and every rule ordered after it. Of the rules before it, only orOlder looks at
  // the existing file.
  if (item.overwriteRule >= orNever) return true;
  return item.overwriteRule == orOlder && !ExistingFileIsOlder(item.targetPath, packaged);
}

TTarget LookAt(const std::string& path) {
  const std::uint32_t attributes = platform::FileAttributes(path);
  // errFileNotFound means that only the last part of the path is missing, so the folder exists.
  // The error code must be read before another system call replaces it.
  if (attributes == platform::attrInvalid) return {attributes, platform::LastError() == platform::errFileNotFound};
  return {attributes, true};
}

const std::string& SupportFileCopy(const TInstallationContext& context, std::uint16_t fileIndex) {
  const auto& copies = context.supportFiles.TemporaryPaths();
  // With three copies, indexes 0 to 2 pass and 3 raises.
  if (fileIndex >= copies.size())
    throw ECorruptPackage("file " + std::to_string(fileIndex) + " has neither data nor a support file");
  return copies[fileIndex];
}

void StampLastWriteTime(const std::string& path, std::uint32_t dosDateTime) {
  const auto time = platform::LocalDosDateTimeToFileTime(dosDateTime);
  auto file = File::TryOpen(path, File::Access::ReadWrite, File::Disposition::OpenExisting);
  if (time && file) file->SetLastWriteTime(*time);
}

// The gauge does not move: a support file is copied whole.
void CopySupportFile(TInstallationContext& context, const TCopyData& item, const TPackagedFile& packaged) {
  const std::string& copy = SupportFileCopy(context, item.fileIndex);
  std::string written = item.targetPath;
  if (platform::CopyFileTo(copy, written, false)) {
    if (item.registerFile) context.registerList.push_back(written);
  } else {
    // From here `written` names the substitute file, so the time stamp goes to the file that
    // received the data. It is not queued for registration, as it is not yet at its target.
    written = ReplaceAtRestart(context.systemFolders, item.targetPath);
    platform::CopyFileTo(copy, written, false);
    context.RequireRestart();
  }
  StampLastWriteTime(written, packaged.dosDateTime);
}

void ExtractPackagedData(TInstallationContext& context, const TCopyData& item, const TPackagedFile& packaged) {
  context.package.SeekPackage(packaged.offset);
  const std::string written = WritePackagedData(context, item.targetPath, packaged);
  // A returned path other than the target means that the data waits there for the restart.
  if (written != item.targetPath)
    context.RequireRestart();
  else if (item.registerFile)
    context.registerList.push_back(item.targetPath);
}

// First the folder, since it refuses a target that is not an absolute path before anything changes.
void PrepareTarget(const TInstallationContext& context, const TCopyData& item, const TTarget& target) {
  // A relative target may also be found, against the current folder, so an existing folder alone
  // does not spare the call.
  if (!target.folderExists || !IsAbsolutePath(item.targetPath))
    ForceFolder(context.messages, ExtractFilePath(item.targetPath));
  // Clears the read-only bit alone, since it would block the writing: 0x21 becomes 0x20.
  if (target.IsFile() && (target.attributes & platform::attrReadOnly))
    platform::ChangeFileAttributes(item.targetPath, target.attributes & ~std::uint32_t{platform::attrReadOnly});
}

}  // namespace

bool InstallFile(TInstallationContext& context, const TCopyData& item, TFileWriter write) {
  const TPackagedFile& packaged = context.sections.files.At(item.fileIndex);
  const TTarget target = LookAt(item.targetPath);
  // The checksum test comes last because it may read the whole file.
  if (target.IsFile() &&
      (KeepsExistingTarget(item, packaged) || ExistingFileIsIdentical(item.targetPath, packaged.size, packaged.crc))) {
    // A kept file still counts with its full size, or the gauge would fall short.
    if (context.fileGauge) context.fileGauge->Advance(packaged.size);
    return true;
  }
  write(context, item, target);
  // Answers from the look taken before the write; a new look would find the file just written.
  return target.IsFile();
}

void ExtractFile(TInstallationContext& context, const TCopyData& item, const TTarget& target) {
  const TPackagedFile& packaged = context.sections.files.At(item.fileIndex);
  PrepareTarget(context, item, target);
  if (packaged.offset == kSupportFileOffset)
    CopySupportFile(context, item, packaged);
  else
    ExtractPackagedData(context, item, packaged);
}

void ExtractFile(TInstallationContext& context, const TCopyData& item) { ExtractFile(context, item, LookAt(item.targetPath)); }

void CopyFileToDrive(TInstallationContext& context, const TCopyData& item, const TTarget& target) {
  const TPackagedFile& packaged = context.sections.files.At(item.fileIndex);
  PrepareTarget(context, item, target);
  if (packaged.offset != kSupportFileOffset) {
    context.package.SeekPackage(packaged.offset);
    WritePackagedData(context, item.targetPath, packaged, TBlockedTarget::Fail);
    return;
  }
  if (!platform::CopyFileTo(SupportFileCopy(context, item.fileIndex), item.targetPath, false))
    throw Exception(UnwritableFileText(context.messages, item.targetPath));
  StampLastWriteTime(item.targetPath, packaged.dosDateTime);
}

}  // namespace corvane
