#pragma once
// The command line of corvane-inspect.

#include <optional>
#include <string>
#include <vector>

namespace corvane {

enum class TInspectMode { Help, Version, Info, List, Json, Test, Extract, Manifest };

struct TInspectCommand {
  TInspectMode mode = TInspectMode::Help;
  std::string packagePath;    // as given: a Linux path
  std::string targetFolder;   // --extract and --manifest only
  unsigned codePage = 1252;   // of the package's texts, which the reports show as UTF-8
};

// The arguments after the program name; nothing for a command line that makes no sense.
std::optional<TInspectCommand> ParseInspectCommand(const std::vector<std::string>& arguments);

extern const char* const kInspectUsage;

}  // namespace corvane
