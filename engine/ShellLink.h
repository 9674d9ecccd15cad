#pragma once
// TShellLink: a thin wrapper over the shell's link object. The properties keep their values from
// one save to the next, so one instance serves every shortcut of a run.

#include <cstdint>
#include <string>

namespace corvane {

class TShellLink {
 public:
  std::string Arguments;
  std::string Description;
  std::uint16_t HotKey = 0;
  std::string IconPath;  // empty: the target's own icon
  std::int32_t IconIndex = 0;
  std::string Path;
  std::int32_t ShowCmd = 0;
  std::string WorkingDirectory;

  // Builds a link from the properties and saves it as `fileName`, replacing an existing file.
  // Raises Exception "Cannot create IShellLink", "Cannot create IPersistFile" or
  // "Cannot save " + fileName.
  void SaveToFile(const std::string& fileName) const;
};

}  // namespace corvane
