/*
 * Merges what an earlier log recorded into this package's folders, components and file types.
 * Logged names are matched regardless of case or by a case-folded key. Unknown folders, extensions
 * and verbs are added, while unknown components are skipped. For file types and verbs the logged
 * lines are also kept as saved text.
 */
#include "previous/PreviousChoices.h"

#include <algorithm>

#include "folders/AsciiCase.h"
#include "folders/Paths.h"
#include "platform/Text.h"
#include "package/ComponentSelection.h"

namespace corvane {
namespace {

constexpr const char* kLineEnd = "\r\n";

// Later entries win, as the log's readers have always searched from the back.
template <class T, class Matches>
T* FindLast(std::vector<T>& entries, Matches matches) {
  // The result points into the vector and is valid only until the vector grows.
  const auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
  return found == entries.rend() ? nullptr : &*found;
}

void TakeOverPath(const std::string& logged, TSpecialFolder& folder) {
  // An empty logged path leaves the folder as it is.
  if (logged.empty()) return;
  std::string path = logged;
  // "*C:\Common" sets `shared` and leaves "C:\Common" as the path. Without the star, `shared`
  // keeps its value.
  if (path.front() == '*') {
    folder.shared = true;
    path.erase(0, 1);
  }
  folder.path = RemoveTrailingBackslash(path);
}

TFileType& FileTypeFor(const std::string& extension, std::vector<TListEntry<TFileType>>& fileTypes) {
  TListEntry<TFileType>* found = FindLast(fileTypes, [&](const TListEntry<TFileType>& entry) {
    return platform::AnsiCompareText(entry.object.extension, extension) == 0;
  });
  if (found) {
    // A known extension gets `associate` set, whereas one added below is marked `carriedOver`.
    found->object.associate = true;
    return found->object;
  }
  TFileType carried;
  carried.carriedOver = true;
  carried.extension = extension;
  fileTypes.push_back({"", std::move(carried)});
  return fileTypes.back().object;
}

TFileTypeAction& VerbFor(const std::string& verb, TFileType& fileType) {
  // The lower-case key serves the lookup; a new entry's `verb` keeps the logged spelling.
  const std::string key = platform::AnsiLowerCase(verb);
  TListEntry<TFileTypeAction>* found =
      FindLast(fileType.verbs, [&](const TListEntry<TFileTypeAction>& entry) { return entry.text == key; });
  if (found) return found->object;
  TFileTypeAction carried;
  carried.carriedOver = true;
  carried.verb = verb;
  fileType.verbs.push_back({key, std::move(carried)});
  return fileType.verbs.back().object;
}

void TakeOverVerb(const TLoggedVerb& logged, TFileType& fileType) {
  TFileTypeAction& verb = VerbFor(logged.verb, fileType);
  verb.savedState = true;
  verb.firstSavedLine = logged.commandBefore;
  // Three lines, with no line end after the last.
  verb.savedText = logged.verb + kLineEnd + logged.commandBefore + kLineEnd + logged.commandWritten;
}

}  // namespace

void TakeOverFolders(const std::vector<TLoggedFolder>& logged, TSpecialFolders& folders) {
  for (const TLoggedFolder& entry : logged) {
    const std::string key = platform::AnsiUpperCase(entry.name);
    TSpecialFolder* folder = folders.Find(key);
    // Only a new folder takes the logged caption; a known one keeps its own.
    if (!folder) folder = &folders.Add(key, TSpecialFolder{entry.caption, "", false});
    TakeOverPath(entry.path, *folder);
  }
}

void TakeOverComponents(const std::vector<TLoggedComponent>& logged, std::vector<TComponentData>& components) {
  for (const TLoggedComponent& entry : logged) {
    TComponentData* component = FindLast(components, [&](const TComponentData& candidate) {
      return platform::AnsiCompareText(candidate.name, entry.name) == 0;
    });
    if (!component) continue;
    const std::string letters = AsciiUpperCase(entry.letters);
    const bool selected = letters.find('S') != std::string::npos;
    // A component the user cannot choose keeps its selection. For the letters "R", a selectable
    // one is deselected, yet `installedBefore` becomes true.
    if (component->selectable) component->selected = selected;
    component->installedBefore = selected || letters.find('R') != std::string::npos;
  }
  UpdateRequiredComponents(components);
}

void TakeOverFileTypes(const std::vector<TLoggedFileType>& logged, std::vector<TListEntry<TFileType>>& fileTypes) {
  for (const TLoggedFileType& entry : logged) {
    // The reference stays valid through this pass, since TakeOverVerb adds to the file type's own
    // verbs and not to `fileTypes`.
    TFileType& fileType = FileTypeFor(entry.extension, fileTypes);
    fileType.savedState = true;
    fileType.firstSavedLine = entry.lines[0];
    fileType.thirdSavedLine = entry.lines[2];
    // Becomes five lines, the extension and the four logged ones, with no line end after the last.
    fileType.savedText = entry.extension;
    for (const std::string& line : entry.lines) fileType.savedText += kLineEnd + line;
    for (const TLoggedVerb& verb : entry.verbs) TakeOverVerb(verb, fileType);
  }
}

}  // namespace corvane
