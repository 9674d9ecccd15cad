#pragma once
// What the folder screen makes of a folder typed into a row or chosen in the folder picker.

#include <optional>
#include <string>

namespace corvane {

struct TCleanedFolder {
  std::string text;      // what the row's edit shows again
  bool removed = false;  // a character that no folder name may hold was taken out
};

// Blanks around the text go; so do double quotes, asterisks, angle brackets, question marks,
// vertical bars and every colon but a drive's, and a trailing backslash.
TCleanedFolder CleanFolderText(const std::string& typed);

// A cleaned folder is taken only when nothing had to be removed from it and it names a place on a
// drive or share that exists, whatever the current folder: "C:", "C:\Tools" and "\\server\share\Tools",
// but neither "Tools" nor the drive-relative "C:Tools".
bool FolderAccepted(const TCleanedFolder& folder);

// The row's new text for the picker's choice `chosen`: a drive letter alone or with its colon
// becomes the drive's root; a path on a drive, or below a share of a server whose name is
// letters only, is taken as it is. Nothing for anything else: the row keeps its text.
std::optional<std::string> PickedFolderText(const std::string& chosen);

}  // namespace corvane
