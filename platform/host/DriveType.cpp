#include "platform/DriveType.h"

#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"

namespace corvane::platform {

using namespace host;

std::uint32_t DriveTypeOf(const std::string& root) {
  const Machine& machine = CurrentMachine();
  const WindowsPath path = ParseWindowsPath(machine, root);
  const char letter = path.drive ? path.drive : machine.DriveOfUnc(path.uncRoot).value_or(0);
  if (!letter || !machine.DriveRoot(letter)) return driveNoRootDir;
  const auto drive = machine.Config().drives.find(letter);
  // Z: without a section is the Linux root, a fixed disk.
  return DriveTypeValue(drive == machine.Config().drives.end() ? DriveType::Fixed : drive->second.type);
}

}  // namespace corvane::platform
