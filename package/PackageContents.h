#pragma once
// Everything a package holds up to its file data, read as the runtime reads it but without
// extracting or expanding anything: the header, the settings tokens with their roles, the support
// files' contents and the sections. The package tools and the round-trip tests read packages so.

#include <cstdint>
#include <string>
#include <vector>

#include "package/PackageHeader.h"
#include "package/PackageStream.h"
#include "package/TesselTypes.h"

namespace corvane {

struct TSettingsToken {
  int number = 0;    // from 1
  std::string role;  // what the token holds, such as "company name"
  std::string text;
  bool namesSupportFile = false;
};

// A support file: the block read for a non-empty support-file token, in token order, which is
// also file index order.
struct TSupportFileBlock {
  std::string role;
  std::string name;     // the token's text
  std::string content;  // inflated
};

struct TPackageContents {
  std::int32_t dataStart = 0;
  std::int32_t volumeSize = 0;
  TPackageHeader header;
  std::vector<TSettingsToken> tokens;  // the background's three only when the header has a background
  std::vector<TSupportFileBlock> supportFiles;
  // The destinations of the roots' direct subfolders are their stored names, placeholders kept.
  TPackageSections sections;
};

// Reads from an opened package, at the position right after the volume size; the package then
// stands at the end of the sections. Malformed bytes raise as the runtime's readers do.
TPackageContents ReadPackageContents(TPackageStream& package);

}  // namespace corvane
