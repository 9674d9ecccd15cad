/*
 * Saves a shell link in two stages: it describes the target as the machine sees it, then encodes
 * the link and writes it to disk. A missing target is no error; the link then carries a location
 * and zeros. Failure to open or write the link file is reported through the result.
 */
#include "platform/ShellLinks.h"

#include <optional>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"
#include "platform/host/ShellLinkFormat.h"

namespace corvane::platform {

using namespace host;

namespace {

void DescribeLocation(const Machine& machine, const WindowsPath& path, LinkTarget& target) {
  // Without a drive the path is a network one: the names "dir" and "file" below the root become
  // "dir\file".
  if (!path.drive) {
    target.networkShare = path.uncRoot;
    for (const auto& name : path.names) target.pathBelowShare += (target.pathBelowShare.empty() ? "" : "\\") + name;
    return;
  }
  target.localPath = path.Text();
  const auto drive = machine.Config().drives.find(path.drive);
  // A drive letter the configuration lacks is passed as null, and its label stays empty.
  target.driveType = DriveTypeCode(drive == machine.Config().drives.end() ? nullptr : &drive->second);
  if (drive != machine.Config().drives.end()) target.volumeLabel = drive->second.label;
}

// The shell resolves the target to a full path and records what the file system says of it.
LinkTarget DescribeTarget(const std::string& path) {
  LinkTarget target;
  if (path.empty()) return target;
  const Machine& machine = CurrentMachine();
  const WindowsPath fullPath = ParseWindowsPath(machine, path);
  DescribeLocation(machine, fullPath, target);
  const std::uint32_t attributes = FileAttributes(fullPath.Text());
  if (attributes == attrInvalid) return target;
  target.attributes = attributes;
  // If the target cannot be opened for reading, its attributes are kept while size and times stay
  // zero.
  if (auto file = File::TryOpen(fullPath.Text(), File::Access::Read, File::Disposition::OpenExisting)) {
    target.size = static_cast<std::uint32_t>(file->Size());
    // The machine keeps one time per file.
    const FileTime written = file->LastWriteTime().value_or(0);
    target.creationTime = target.accessTime = target.writeTime = written;
  }
  return target;
}

}  // namespace

ShellLinkResult SaveShellLink(const ShellLinkProperties& properties, const std::string& linkPath) {
  // The target is described and encoded before CreateAlways empties an existing file at linkPath,
  // so a link to that same file still records its former size.
  const std::string bytes = EncodeShellLink(properties, DescribeTarget(properties.path));
  std::optional<File> file = File::TryOpen(linkPath, File::Access::Write, File::Disposition::CreateAlways);
  if (!file) return ShellLinkResult::notSaved;
  try {
    file->Write(bytes.data(), bytes.size());
  } catch (const EInOutError&) {
    return ShellLinkResult::notSaved;
  }
  return ShellLinkResult::saved;
}

}  // namespace corvane::platform
