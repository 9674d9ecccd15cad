/*
 * Gives each run its own copy of the system folders, resolved once per process, and a special
 * folder list it may extend.
 */
#include "fuzz/Folders.h"

namespace corvane::fuzz {
namespace {

// Both scratch machines have the default folders: found once.
const TSystemFolders& MachineFolders() {
  static const TSystemFolders folders = ResolveSystemFolders();
  return folders;
}

}  // namespace

TRunFolders::TRunFolders()
    : system_(MachineFolders()),
      expander_(system_, special, systemFolderList, packagePath_, removableDrivePath_, removableDriveFolder_) {
  AddSettingsFolders(special, {"%PROGRAMFILES%\\Product", "%COMMONFILES%\\Maker", "%PROGRAMSMENU%\\Product"},
                     {"Application folder:", "Shared application folder:", "Program menu folder:"});
  // Must follow the adding: the paths just added still start with placeholders.
  ExpandSpecialFolders(special, expander_);
}

}  // namespace corvane::fuzz
