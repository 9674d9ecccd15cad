#pragma once
// What the sequential part of a package holds, read without extracting anything: the header, the
// settings tokens and the support files' sizes. The reports of corvane-inspect print it.

#include <cstdint>
#include <string>
#include <vector>

#include "package/PackageHeader.h"
#include "package/PackageStream.h"

namespace corvane {

struct TSettingsToken {
  int number = 0;  // from 1
  std::string role;
  std::string text;
  bool namesSupportFile = false;
};

struct TPackagedSupportFile {
  std::string role;
  std::string name;
  std::uint64_t size = 0;  // inflated
};

struct TPackageContents {
  std::int32_t dataStart = 0;
  std::int32_t volumeSize = 0;
  TPackageHeader header;
  std::vector<TSettingsToken> tokens;
  std::vector<TPackagedSupportFile> supportFiles;
};

// Reads from an opened package, at the position right after the volume size.
TPackageContents ReadPackageContents(TPackageStream& package);

}  // namespace corvane
