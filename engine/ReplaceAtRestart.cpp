#include "engine/ReplaceAtRestart.h"

#include "folders/Paths.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/ShortPath.h"
#include "platform/SystemErrors.h"

namespace corvane {

namespace {

constexpr const char* kTempPrefix = "tsl";
constexpr const char* kRenameSection = "Rename";
constexpr const char* kDeleteKey = "NUL";

// A path without a short form (a target that does not exist yet) is given as it stands.
std::string ShortOrLongPath(const std::string& path) { return platform::ShortPathName(path).value_or(path); }

}  // namespace

std::string ReplaceAtRestart(const TSystemFolders& folders, const std::string& target) {
  const std::string temporary = platform::CreateTempFileName(ExtractFilePath(target), kTempPrefix);
  if (temporary.empty()) {
    const std::uint32_t error = platform::LastError();
    throw EInOutError(platform::ErrorText(error), error);
  }
  const std::string shortTemporary = ShortOrLongPath(temporary);
  const std::string shortTarget = ShortOrLongPath(target);
  // Without the replace flag Windows refuses the move at its start, as the target exists.
  const std::uint32_t flags = platform::moveDelayUntilReboot | platform::moveReplaceExisting;
  if (!platform::MoveFileWithFlags(shortTemporary, shortTarget, flags))
    platform::SetProfileString(folders.wininitIni, kRenameSection, shortTarget, shortTemporary);
  return temporary;
}

void DeleteFileOrAtRestart(const TSystemFolders& folders, const std::string& path) {
  if (platform::FileExists(path) && DeleteNowOrAtRestart(folders, path)) RemoveEmptyFolders(ExtractFilePath(path));
}

bool DeleteNowOrAtRestart(const TSystemFolders& folders, const std::string& path) {
  if (platform::RemoveFile(path)) return true;
  const std::string shortPath = ShortOrLongPath(path);
  if (platform::MoveFileWithFlags(shortPath, "", platform::moveDelayUntilReboot)) return false;
  // Writing the key "NUL" would replace an earlier deletion: the section is rewritten whole, so
  // that the "NUL=" lines stand side by side.
  std::vector<std::string> lines = platform::ReadProfileSection(folders.wininitIni, kRenameSection);
  lines.push_back(std::string(kDeleteKey) + "=" + shortPath);
  platform::ReplaceProfileSection(folders.wininitIni, kRenameSection, lines);
  return false;
}

void RemoveEmptyFolders(const std::string& folder, const std::function<bool(const std::string&)>& keep) {
  std::string current = folder;
  while (!current.empty() && IsBackslashAt(current, current.size()) && !(keep && keep(current)) &&
         platform::RemoveDirectoryAt(current))
    current = ExtractFilePath(RemoveTrailingBackslash(current));
}

}  // namespace corvane
