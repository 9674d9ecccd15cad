/*
 * Joins the chosen drive and the typed folder by trimming the text, then cutting off its own drive
 * or share, then the backslashes left in front.
 */
#include "wizard/DriveFolder.h"

#include <algorithm>

#include "folders/Paths.h"

namespace corvane {
namespace {

// Blanks and control characters, as the edit's text may hold them.
std::string Trimmed(const std::string& text) {
  // Without the cast, characters above 127 would be negative where char is signed and count as
  // blanks.
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

std::string ComposeRemovableDriveFolder(const std::string& drive, const std::string& typedFolder) {
  std::string folder = Trimmed(typedFolder);
  folder.erase(0, ExtractFileDrive(folder).size());
  // For a text of backslashes alone the search gives npos, which min turns into the full length,
  // so all of it goes.
  folder.erase(0, std::min(folder.find_first_not_of('\\'), folder.size()));
  if (folder.empty()) return drive;
  return RemoveTrailingBackslash(drive + "\\" + folder);
}

}  // namespace corvane
