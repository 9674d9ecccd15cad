#include "tools/inspect/InspectCommand.h"

namespace corvane {

const char* const kInspectUsage =
    "Usage: corvane-inspect --info PACKAGE\n"
    "       corvane-inspect --help\n"
    "Shows what a Corvane setup package holds.\n"
    "\n"
    "  --info PACKAGE  the header fields, settings tokens, support files and message table\n"
    "  --help          this text\n";

std::optional<TInspectCommand> ParseInspectCommand(const std::vector<std::string>& arguments) {
  if (arguments.size() == 1 && arguments[0] == "--help") return TInspectCommand{TInspectMode::Help, {}};
  if (arguments.size() == 2 && arguments[0] == "--info") return TInspectCommand{TInspectMode::Info, arguments[1]};
  return std::nullopt;
}

}  // namespace corvane
