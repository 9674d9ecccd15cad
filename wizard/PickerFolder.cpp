/*
 * Finds the folder the picker's tree should show for typed text, by climbing from the text towards
 * its drive until a path passes the existence test. The caller may supply that test; by default it
 * reads the attributes on disk.
 */
#include "wizard/PickerFolder.h"

#include "folders/AsciiCase.h"
#include "folders/Paths.h"
#include "platform/ErrorMode.h"
#include "platform/Files.h"

namespace corvane {
namespace {

bool IsLetterAndColon(const std::string& path) { return path.size() == 2 && IsAsciiLetter(path[0]) && path[1] == ':'; }

std::string NearestExisting(std::string path, const PathTest& exists) {
  // A path that is its own parent, such as "C:", ends the climb, which would otherwise never stop.
  // With only C:\a present, C:\a\b\c goes to C:\a\b and then to C:\a.
  for (std::string parent = ParentFolder(path); parent != path && !exists(path); parent = ParentFolder(path))
    path = parent;
  return path;
}

}  // namespace

std::string ParentFolder(const std::string& path) { return RemoveTrailingBackslash(ExtractFilePath(path)); }

bool PathExists(const std::string& path) { return platform::FileAttributes(path) != platform::attrInvalid; }

std::string FolderToShow(const std::string& typed, const PathTest& exists) {
  std::string path = RemoveTrailingBackslash(typed);
  if (path.size() == 1 && IsAsciiLetter(path[0])) return path + ":\\";
  if (!IsLetterAndColon(path)) {
    platform::CriticalErrorBoxesOff quiet;
    path = NearestExisting(path, exists);
  }
  // The climb ends at a drive's letter and colon when nothing below it exists.
  return IsLetterAndColon(path) ? path + "\\" : path;
}

}  // namespace corvane
