#pragma once
// Which folder the folder picker's tree moves to for the text in its edit: what was typed may
// name a folder that does not exist yet, so the tree shows the deepest one that does.

#include <functional>
#include <string>

namespace corvane {

// The folder above `path`: C:\a\b gives C:\a, C:\a gives C:, and C: is its own.
std::string ParentFolder(const std::string& path);

// Whether the path's attributes can be read (a file or a folder).
bool PathExists(const std::string& path);

using PathTest = std::function<bool(const std::string& path)>;

// The folder for the edit's text, a trailing backslash ignored: a drive letter alone or with its
// colon is the drive's root; otherwise the nearest existing ancestor (the text itself when it
// exists), with the system's critical-error boxes off while `exists` runs, since the text may
// name a drive without a disk.
std::string FolderToShow(const std::string& typed, const PathTest& exists = PathExists);

}  // namespace corvane
