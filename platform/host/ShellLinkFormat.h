#pragma once
// The binary shell link format (".lnk") as the shell writes it: the header with the target's
// attributes, times and size, the target's location (LinkInfo), the string data and the terminal
// block. There is no item ID list; readers find the target through its location.

#include <cstdint>
#include <string>

#include "platform/Files.h"
#include "platform/ShellLinks.h"

namespace corvane::platform::host {

// The link target as the link records it. A target that does not exist keeps the zeros.
struct LinkTarget {
  // Where it is: a path on a drive ("C:\dir\file"), with the drive's GetDriveType value and
  // volume label; or a network share ("\\server\share") and the path below it ("dir\file").
  // Both empty: the link has no location.
  std::string localPath;
  std::uint32_t driveType = 0;
  std::string volumeLabel;
  std::string networkShare;
  std::string pathBelowShare;

  std::uint32_t attributes = 0;
  FileTime creationTime = 0;
  FileTime accessTime = 0;
  FileTime writeTime = 0;
  std::uint32_t size = 0;  // the low 32 bits
};

// The file's bytes. Empty texts get no string entry; texts are stored as UTF-16 (from the ANSI
// code page), each cut to the 65,535 characters its length field can count.
std::string EncodeShellLink(const ShellLinkProperties& properties, const LinkTarget& target);

}  // namespace corvane::platform::host
