#pragma once
// The nine sections of a package as separate byte strings, so a test can replace one of them.

#include <string>
#include <vector>

#include "package/Sections.h"

namespace corvane::test {

struct SectionParts {
  std::string components;
  std::string packagedFiles;
  std::string folders;
  std::string registryScript;
  std::string fileTypes;
  std::string prerequisites;
  std::string finishOptions;
  std::string uninstallCommand;
  std::string updateRule;

  std::string Joined() const;
  // Empties every section after `last`, so that the file ends with it.
  void EndAfter(std::string SectionParts::*last);
};

// Valid sections: one selectable component "Base" without folders; the support file of
// kSupportFileNames and the packaged file "app.exe" (file indices 0 and 1); everything else empty.
SectionParts MinimalSections();
inline const std::vector<std::string> kSupportFileNames = {"readme.txt"};

// The five arrays of the packaged file table for `count` files, all zero.
std::string ZeroFileTable(std::size_t count);

// A stand-in for the placeholder expansion of the folder layer: %APPFOLDER% and the shared
// %COMMONFILES%; other texts come back unchanged.
TLeadingExpansion ExpandTestPlaceholder(const std::string& text);

// Reads all sections written into a fixture package.
TPackageSections ReadSectionBytes(const std::string& bytes);

}  // namespace corvane::test
