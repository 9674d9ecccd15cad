#pragma once
// What an earlier installation's log tells, as far as it could be read: a plain record, read by
// ReadPreviousLog and taken over by the startup.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/SortedStrings.h"
#include "previous/LogLines.h"

namespace corvane {

struct TEarlierRelease {
  std::string fullTitle;
  std::int64_t releaseDate = 0;  // days since 30 December 1899
};

// The rest of the log's header, which the uninstaller speaks and acts from.
struct TLoggedProduct {
  std::string company;
  std::string name;  // names the Uninstall key and the log path's value
  std::string version;
  // Messages 59 to 64 of the package, unformatted: the uninstaller's title, its question, its two
  // progress lines and its two endings.
  std::array<std::string, 6> uninstallerTexts;
  std::string uninstallCommand;  // the product's own step of removal; may be empty
};

struct TLoggedFolder {
  std::string name;  // as logged, such as "%APPFOLDER%"
  std::string caption;
  std::string path;  // as logged: "*" marks a shared location
};

struct TLoggedComponent {
  std::string name;
  std::string letters;  // "S" selected, "R" required, as logged
};

struct TLoggedVerb {
  std::string verb;
  std::string commandBefore;
  std::string commandWritten;
};

struct TLoggedFileType {
  std::string extension;
  std::array<std::string, 4> lines;  // lines 2 to 5 of the record
  std::vector<TLoggedVerb> verbs;
};

struct TPreviousLog {
  std::optional<TEarlierRelease> release;  // nothing when the header could not be read
  std::optional<TLoggedProduct> product;   // nothing when the header could not be read whole
  std::vector<TLoggedFolder> folders;
  std::vector<TLoggedComponent> components;
  std::optional<TSortedStrings> files;  // only those that still exist; nothing when not reached
  std::vector<std::string> loggedFiles;  // every line of the files section, in the log's order
  std::optional<TSortedStrings> registryEntries;  // nothing when not reached
  std::vector<TLoggedFileType> fileTypes;
  std::vector<std::string> servers;  // the files registered, in the order they were
};

// Reads as far as the log goes; a damaged log only yields less.
TPreviousLog ReadPreviousLog(TLogLines& lines);

}  // namespace corvane
