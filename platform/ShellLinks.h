#pragma once
// Shell links (".lnk" files). On Windows the shell's link object builds and saves them through
// COM, which the thread must have initialised (ComApartment.h); on the host a writer of the same
// binary format does, taking the target's attributes, size and time from the machine.

#include <cstdint>
#include <string>

namespace corvane::platform {

// What IShellLinkA is given, in the order it is given.
struct ShellLinkProperties {
  std::string arguments;
  std::string description;
  std::uint16_t hotKey = 0;
  std::string iconPath;  // empty: the target's own icon
  std::int32_t iconIndex = 0;
  std::string path;
  std::int32_t showCmd = 0;
  std::string workingDirectory;
};

// Which step of saving a link failed, if any.
enum class ShellLinkResult { saved, noShellLink, noPersistFile, notSaved };

// Builds a link from the properties and saves it at `linkPath`, replacing an existing file.
// On Windows the path is handed over as at most 260 UTF-16 characters.
ShellLinkResult SaveShellLink(const ShellLinkProperties& properties, const std::string& linkPath);

}  // namespace corvane::platform
