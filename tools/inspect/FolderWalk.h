#pragma once
// Every folder of every component, with its path as the package stores it.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "package/TesselTypes.h"

namespace corvane {

struct TFolderVisit {
  std::size_t component = 0;
  // The stored names from the root down: empty for the root, then the first-level name with its
  // placeholder ("%APPFOLDER%\bin" is one name), then plain folder names.
  std::vector<std::string> names;
  const TComponentFolder* folder = nullptr;

  // The names joined with backslashes: "%APPFOLDER%\bin\x64"; empty for the root.
  std::string StoredPath() const;
};

// Visits each component's root, then each folder before the folders below it, in package order.
void ForEachFolder(const std::vector<TComponentData>& components,
                   const std::function<void(const TFolderVisit&)>& visit);

}  // namespace corvane
