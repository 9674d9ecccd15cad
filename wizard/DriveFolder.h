#pragma once
// The folder of an installation onto a removable drive: the drive chosen in the list and the
// folder typed below it.

#include <string>

namespace corvane {

// The typed folder without blanks around it, without a drive or network share of its own and
// without leading backslashes, below `drive` ("E:"); the drive alone for an empty folder. No
// trailing backslash: "D:\Apps\Tool" on E: is "E:\Apps\Tool", "\\server\share\Tool" is "E:\Tool".
std::string ComposeRemovableDriveFolder(const std::string& drive, const std::string& typedFolder);

}  // namespace corvane
