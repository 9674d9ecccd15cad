/*
 * Turns the package's rules for single lines and registry names into exceptions whose message
 * begins with the caller's description of the text.
 */
#include "tools/pack/TextChecks.h"

#include "package/TextLineRules.h"
#include "platform/Errors.h"

namespace corvane {

void RequireSingleLine(std::string_view text, const std::string& what) {
  if (!IsSingleLine(text)) throw Exception(what + " holds a line break, which the runtime refuses");
}

void RequireRegistryName(std::string_view name, const std::string& what) {
  if (!IsRegistryName(name)) throw Exception(what + " holds a control character, which the runtime refuses");
}

}  // namespace corvane
