#include "folders/InstallFolders.h"

#include "folders/Paths.h"
#include "package/TextLineRules.h"
#include "platform/Text.h"

namespace corvane {
namespace {

// Takes the characters from `position` up to the next "|" and moves past it; false when no "|"
// follows.
bool TakeField(const std::string& text, std::size_t& position, std::string& field) {
  const std::size_t end = text.find('|', position);
  if (end == std::string::npos) return false;
  field = text.substr(position, end - position);
  position = end + 1;
  return true;
}

}  // namespace

void AddInstallFolders(TSpecialFolders& folders, const std::string& text) {
  std::size_t position = 0;
  std::string key, displayName, path;
  while (position < text.size() && TakeField(text, position, key) && TakeField(text, position, displayName) &&
         TakeField(text, position, path)) {
    if (!IsSingleLine(key + displayName + path)) continue;
    const bool shared = !path.empty() && path[0] == '*';
    if (shared) path.erase(0, 1);
    folders.Add(platform::AnsiUpperCase(key), {displayName, RemoveTrailingBackslash(path), shared});
  }
}

}  // namespace corvane
