/*
 * Describes the machine's drives from its configuration. LetterOf reduces a root to a drive letter
 * and DriveOf looks that up; the type and label queries test for an undescribed Z: first, because
 * DriveOf returns null for it just as for an unknown drive. LogicalDriveRoots builds on
 * DriveTypeOf, trying each letter from A to Z.
 */
#include "platform/Drives.h"

#include "platform/host/CaseFold.h"
#include "platform/host/Machine.h"

namespace corvane::platform {
namespace {

using host::DriveConfig;

// The drive a root such as "e:\" names; nothing for a text that names no drive letter.
std::optional<char> LetterOf(const std::string& root) {
  // Just the first two characters count, so "e:\sub" names E as well, while a UNC path names no
  // drive.
  if (root.size() < 2 || root[1] != ':') return std::nullopt;
  const char letter = host::UpperDriveLetter(root[0]);
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  return letter;
}

// The pointer leads into the machine's configuration and is not owned by the caller.
const DriveConfig* DriveOf(const std::string& root) {
  const std::optional<char> letter = LetterOf(root);
  if (!letter) return nullptr;
  const auto& drives = host::CurrentMachine().Config().drives;
  const auto drive = drives.find(*letter);
  return drive == drives.end() ? nullptr : &drive->second;
}

// Z: is the Linux root even when machine.ini does not describe it.
bool IsUndescribedLinuxRoot(const std::string& root) {
  return LetterOf(root) == host::kLinuxRootDrive && !DriveOf(root);
}

}  // namespace

std::vector<std::string> LogicalDriveRoots() {
  std::vector<std::string> roots;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string root{letter, ':', '\\'};
    if (DriveTypeOf(root) != dtNoRootDir) roots.push_back(root);
  }
  return roots;
}

std::uint32_t DriveTypeOf(const std::string& root) {
  if (IsUndescribedLinuxRoot(root)) return dtFixed;
  return host::DriveTypeCode(DriveOf(root));
}

std::optional<std::string> VolumeLabel(const std::string& root) {
  if (IsUndescribedLinuxRoot(root)) return "";
  const DriveConfig* drive = DriveOf(root);
  // Nothing means there is no volume to ask; an empty label is a volume without a name.
  if (!drive || !host::CurrentMachine().DriveRoot(drive->letter)) return std::nullopt;
  return drive->label;
}

std::optional<std::string> UniversalName(const std::string& root) {
  const DriveConfig* drive = DriveOf(root);
  if (!drive || drive->type != host::DriveType::Remote || drive->unc.empty()) return std::nullopt;
  // The backslash makes the share a root, like the "e:\" it stands for.
  return drive->unc + "\\";
}

}  // namespace corvane::platform
