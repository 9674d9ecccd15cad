/*
 * Hands the link's properties to the platform layer and turns each failure result into an
 * exception with its own text; notSaved leaves the switch for the final throw.
 */
#include "engine/ShellLink.h"

#include "platform/Errors.h"
#include "platform/ShellLinks.h"

namespace corvane {

void TShellLink::SaveToFile(const std::string& fileName) const {
  using platform::ShellLinkResult;
  // Values are matched by position, so their order must follow ShellLinkProperties.
  const platform::ShellLinkProperties properties{Arguments, Description, HotKey,  IconPath,
                                                 IconIndex, Path,        ShowCmd, WorkingDirectory};
  switch (platform::SaveShellLink(properties, fileName)) {
    case ShellLinkResult::saved: return;
    case ShellLinkResult::noShellLink: throw Exception("Cannot create IShellLink");
    case ShellLinkResult::noPersistFile: throw Exception("Cannot create IPersistFile");
    case ShellLinkResult::notSaved: break;
  }
  throw Exception("Cannot save " + fileName);
}

}  // namespace corvane
