#include "platform/Drives.h"

#include "platform/host/CaseFold.h"
#include "platform/host/Machine.h"

namespace corvane::platform {
namespace {

using host::DriveConfig;

// The drive a root such as "e:\" names; nothing for a text that names no drive letter.
std::optional<char> LetterOf(const std::string& root) {
  if (root.size() < 2 || root[1] != ':') return std::nullopt;
  const char letter = host::UpperDriveLetter(root[0]);
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  return letter;
}

const DriveConfig* DriveOf(const std::string& root) {
  const std::optional<char> letter = LetterOf(root);
  if (!letter) return nullptr;
  const auto& drives = host::CurrentMachine().Config().drives;
  const auto drive = drives.find(*letter);
  return drive == drives.end() ? nullptr : &drive->second;
}

}  // namespace

std::uint32_t DriveTypeOf(const std::string& root) {
  // Z: is the Linux root even when machine.ini does not describe it.
  if (LetterOf(root) == host::kLinuxRootDrive && !DriveOf(root)) return dtFixed;
  return host::DriveTypeCode(DriveOf(root));
}

}  // namespace corvane::platform
