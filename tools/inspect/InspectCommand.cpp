/*
 * Turns the arguments into a TInspectCommand, or into nothing when they do not form a valid
 * command line. Help and version are accepted only as the sole argument; other command lines go
 * through one pass that takes options, mode and package path in any order. A value is consumed
 * together with the option before it. The check that a mode and a path were given comes after the
 * pass, since either may come last.
 */
#include "tools/inspect/InspectCommand.h"

#include <charconv>
#include <map>

namespace corvane {

// The extern declaration in the header gives this constant external linkage; a const pointer at
// namespace scope would otherwise be visible in this file only.
const char* const kInspectUsage =
    "Usage: corvane-inspect [--code-page N] MODE PACKAGE\n"
    "       corvane-inspect --help | --version\n"
    "Shows what a Corvane setup package holds (see docs/inspect.md). MODE is one of:\n"
    "\n"
    "  --info         the header fields, settings tokens, support files and message table\n"
    "  --list         every file item, shortcut and web shortcut of every component\n"
    "  --json         the whole data model as JSON\n"
    "  --test         inflate every packaged file and stored installer, check sizes and CRC-32s\n"
    "  --extract DIR  write every packaged file below DIR, following the component folders\n"
    "  --manifest DIR write DIR/manifest.json and the files it names: corvane-pack packs it again\n"
    "\n"
    "  --code-page N  the Windows code page of the package's texts (default 1252)\n"
    "  --help, -h     this text\n"
    "  --version      the version of corvane-inspect\n";

namespace {

const std::map<std::string, TInspectMode> kModes = {
    {"--info", TInspectMode::Info}, {"--list", TInspectMode::List},       {"--json", TInspectMode::Json},
    {"--test", TInspectMode::Test}, {"--extract", TInspectMode::Extract}, {"--manifest", TInspectMode::Manifest},
};

std::optional<unsigned> Number(const std::string& text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "1252x" stops at the x and is refused, as are an empty text,
  // a minus sign and a value too large for unsigned.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TInspectCommand> ParseInspectCommand(const std::vector<std::string>& arguments) {
  // A default command already has the mode Help.
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) return TInspectCommand{};
  if (arguments.size() == 1 && arguments[0] == "--version") {
    TInspectCommand version;
    version.mode = TInspectMode::Version;
    return version;
  }
  TInspectCommand command;
  std::optional<TInspectMode> mode;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option that needs a value but comes last is refused: "--code-page" then falls through to
    // the final branch.
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--code-page" && hasValue) {
      const std::optional<unsigned> codePage = Number(arguments[++i]);
      if (!codePage) return std::nullopt;
      // A repeated --code-page replaces the earlier value, whereas a second mode or a second path
      // is refused.
      command.codePage = *codePage;
    } else if (const auto found = kModes.find(argument); found != kModes.end() && !mode) {
      mode = found->second;
      if (*mode == TInspectMode::Extract || *mode == TInspectMode::Manifest) {
        if (!hasValue) return std::nullopt;
        command.targetFolder = arguments[++i];
      }
    } else if (!argument.starts_with("-") && command.packagePath.empty()) {
      command.packagePath = argument;
    } else {
      return std::nullopt;
    }
  }
  // Options alone are not enough, so "--code-page 1250" ends here with nothing.
  if (!mode || command.packagePath.empty()) return std::nullopt;
  command.mode = *mode;
  return command;
}

}  // namespace corvane
