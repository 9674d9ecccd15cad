#pragma once
// The earlier installation of the product, found through the log path that every completed
// installation records below the installer's key. Its log's choices become this run's defaults;
// the rest is returned for the welcome screen and the installation driver.

#include <optional>
#include <string>

#include "engine/SortedStrings.h"
#include "folders/SpecialFolders.h"
#include "package/MessageTable.h"
#include "package/ProductIdentity.h"
#include "package/TesselTypes.h"
#include "previous/InstallerKey.h"
#include "previous/PreviousNotices.h"

namespace corvane {

struct TPreviousInstallation {
  std::string logPath;                            // empty when none was found
  std::optional<TSortedStrings> files;            // nothing when the log did not list them
  std::optional<TSortedStrings> registryEntries;  // nothing when the log did not list them
  TPreviousNotices notices;
};

// Empty when the key or the value cannot be read, or when the file it names does not exist.
std::string FindPreviousLogPath(const std::string& productName);

// Takes the earlier log's folders, components and file types over into this run's and decides
// what the welcome screen tells about it.
TPreviousInstallation DetectPreviousInstallation(const TProductIdentity& product, const TMessageTable& messages,
                                                 TSpecialFolders& specialFolders, TPackageSections& sections);

}  // namespace corvane
