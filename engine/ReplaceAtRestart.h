#pragma once
// Files in use can be neither overwritten nor deleted: Windows is asked to finish the job at its
// next start, through a delayed move or, on systems without them, WININIT.INI's [Rename] section.

#include <functional>
#include <string>

#include "folders/SystemFolders.h"

namespace corvane {

// Creates an empty "tsl*.tmp" file beside the target and schedules its move over the target at
// the next start; returns its path, for the caller to write the new content into. Failing to
// create the temporary file raises EInOutError.
std::string ReplaceAtRestart(const TSystemFolders& folders, const std::string& target);

// Deletes the file and the folders it leaves empty, or schedules its deletion at the next start
// when it cannot be deleted now. Nothing happens when there is no such file.
void DeleteFileOrAtRestart(const TSystemFolders& folders, const std::string& path);
// Deletes an existing file now, or schedules its deletion at the next start; true when it is gone
// now. Leaves its folder alone.
bool DeleteNowOrAtRestart(const TSystemFolders& folders, const std::string& path);

// Removes the folder (given with its trailing backslash) and then its parents, up to the first
// one that cannot be removed: not empty, in use, a root, or one that `keep` names.
void RemoveEmptyFolders(const std::string& folder, const std::function<bool(const std::string&)>& keep = {});

}  // namespace corvane
