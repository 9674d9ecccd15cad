#include "engine/InstallFile.h"

#include "engine/ExistingFile.h"
#include "engine/ForceFolder.h"
#include "engine/PackagedData.h"
#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "package/PackageErrors.h"
#include "platform/DosDateTime.h"
#include "platform/Files.h"

namespace corvane {

namespace {

using platform::File;

bool KeepsExistingTarget(const TCopyData& item, const TPackagedFile& packaged) {
  if (!platform::FileExists(item.targetPath)) return false;
  if (item.overwriteRule >= orNever) return true;
  return item.overwriteRule == orOlder && !ExistingFileIsOlder(item.targetPath, packaged);
}

void ClearReadOnly(const std::string& path) {
  const std::uint32_t attributes = platform::FileAttributes(path);
  if (attributes != platform::attrInvalid && (attributes & platform::attrReadOnly))
    platform::ChangeFileAttributes(path, attributes & ~std::uint32_t{platform::attrReadOnly});
}

const std::string& SupportFileCopy(const TInstallationContext& context, std::uint16_t fileIndex) {
  const auto& copies = context.supportFiles.TemporaryPaths();
  if (fileIndex >= copies.size())
    throw ECorruptPackage("file " + std::to_string(fileIndex) + " has neither data nor a support file");
  return copies[fileIndex];
}

// The gauge does not move: a support file is copied whole.
std::string CopySupportFile(TInstallationContext& context, const TCopyData& item) {
  const std::string& copy = SupportFileCopy(context, item.fileIndex);
  if (platform::CopyFileTo(copy, item.targetPath, false)) {
    if (item.registerFile) context.registerList.push_back(item.targetPath);
    return item.targetPath;
  }
  const std::string temporary = ReplaceAtRestart(context.systemFolders, item.targetPath);
  platform::CopyFileTo(copy, temporary, false);
  context.RequireRestart();
  return temporary;
}

std::string ExtractPackagedData(TInstallationContext& context, const TCopyData& item, const TPackagedFile& packaged) {
  context.package.SeekPackage(packaged.offset);
  const std::string written = WritePackagedData(context, item.targetPath);
  if (written != item.targetPath)
    context.RequireRestart();
  else if (item.registerFile)
    context.registerList.push_back(item.targetPath);
  return written;
}

void StampLastWriteTime(const std::string& path, std::uint32_t dosDateTime) {
  const auto time = platform::LocalDosDateTimeToFileTime(dosDateTime);
  auto file = File::TryOpen(path, File::Access::ReadWrite, File::Disposition::OpenExisting);
  if (time && file) file->SetLastWriteTime(*time);
}

}  // namespace

void InstallFile(TInstallationContext& context, const TCopyData& item) {
  const TPackagedFile& packaged = context.sections.files.At(item.fileIndex);
  if (KeepsExistingTarget(item, packaged) || ExistingFileIsIdentical(item.targetPath, packaged.size, packaged.crc)) {
    if (context.fileGauge) context.fileGauge->Advance(packaged.size);
    return;
  }
  ExtractFile(context, item);
}

void ExtractFile(TInstallationContext& context, const TCopyData& item) {
  const TPackagedFile& packaged = context.sections.files.At(item.fileIndex);
  ClearReadOnly(item.targetPath);
  ForceFolder(context.messages, ExtractFilePath(item.targetPath));
  const std::string written = packaged.offset == kSupportFileOffset ? CopySupportFile(context, item)
                                                                    : ExtractPackagedData(context, item, packaged);
  StampLastWriteTime(written, packaged.dosDateTime);
}

}  // namespace corvane
